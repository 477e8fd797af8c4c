/*
 * Checks how small helpers treat the edges of their input. List and map lookups give a default
 * value for a missing index, key or container, walks survive a list that changes under them, and
 * the shuffle works in place with equal chances for each order. The vector types keep floats but
 * read as integers, and a range keeps its two bounds in order whichever one is set.
 */
#include "core/utils/UtilsCollections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/utils/IntVector2.h"
#include "core/utils/IntVector3.h"
#include "core/utils/IntVector4.h"
#include "core/utils/KvZone.h"
#include "core/utils/UtilsNumber.h"
#include "core/utils/UtilsObjectTransform.h"

namespace {

TEST(UtilsCollectionsTest, LookupsGiveTheDefaultOutsideTheList) {
    std::vector<int> list{4, 5, 6};
    std::vector<int>* none = nullptr;
    EXPECT_EQ(UtilsCollections::GetByIndex(list, 2), 6);
    EXPECT_EQ(UtilsCollections::GetByIndex(list, 3), 0);
    EXPECT_EQ(UtilsCollections::GetByIndex(list, -1), 0);
    EXPECT_EQ(UtilsCollections::GetByIndex(none, 0), 0);
    std::vector<std::string> words{"a"};
    EXPECT_EQ(UtilsCollections::GetByIndex(words, 1), "");

    std::map<int, std::string> dic{{1, "one"}, {2, "two"}};
    std::map<int, std::string>* noDic = nullptr;
    EXPECT_EQ(UtilsCollections::GetByKey(dic, 2), "two");
    EXPECT_EQ(UtilsCollections::GetByKey(dic, 3), "");
    EXPECT_EQ(UtilsCollections::GetByKey(noDic, 1), "");
    // std::map is walked in key order, so the values come out by key and not by insertion.
    EXPECT_EQ(UtilsCollections::DicToList(dic), (std::vector<std::string>{"one", "two"}));
}

TEST(UtilsCollectionsTest, SortArraysAndPrefixes) {
    EXPECT_TRUE(UtilsCollections::GetSortIntArray(-3).empty());
    EXPECT_TRUE(UtilsCollections::GetSortIntArray(0).empty());
    EXPECT_EQ(UtilsCollections::GetSortIntArray(4), (std::vector<int>{0, 1, 2, 3}));

    std::vector<int> five{1, 2, 3, 4, 5};
    std::vector<int>* none = nullptr;
    // The count is held between 0 and the size: 9 gives all five items, -2 gives none.
    EXPECT_EQ(UtilsCollections::InciseArray(five, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(UtilsCollections::InciseArray(five, 9), five);
    EXPECT_TRUE(UtilsCollections::InciseArray(five, -2).empty());
    EXPECT_TRUE(UtilsCollections::InciseArray(none, 3).empty());
    std::array<int, 3> arr{7, 8, 9};
    EXPECT_EQ(UtilsCollections::InciseArray(arr, 2), (std::vector<int>{7, 8}));
}

TEST(UtilsCollectionsTest, WalksStopWhenTheListShrinks) {
    std::vector<int> list{10, 20, 30, 40};
    std::vector<int> seen;
    UtilsCollections::ListDoSomething(list, [&](int item, int index) {
        seen.push_back(item * 100 + index);
        if (index == 1) list.resize(2);  // a handler that removes items must not walk past the end
    });
    // These are 10 * 100 + 0 and 20 * 100 + 1; index 2 is no longer inside the resized list, so
    // the walk ends there.
    EXPECT_EQ(seen, (std::vector<int>{1000, 2001}));

    std::vector<int> grown{1};
    int calls = 0;
    UtilsCollections::ListDoSomething(grown, [&](int, int) {
        ++calls;
        // Growing can move the elements, so the walk must not rely on an iterator taken before the
        // call.
        grown.push_back(2);
    });
    EXPECT_EQ(calls, 1);  // the count is read once

    std::vector<int>* none = nullptr;
    UtilsCollections::ListDoSomething(none, [&](int, int) { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(UtilsCollectionsTest, ShuffleIsUniformOverAllOrders) {
    engine::Random::InitState(20240611);
    std::map<std::vector<int>, int> counts;
    // 60000 runs over 3! = 6 orders make about 10000 each, and the tolerance of 0.005 allows 300
    // either way. Swapping each place with any of the three would give shares of 4/27 or 5/27,
    // about 0.148 and 0.185, both outside it.
    constexpr int kRuns = 60000;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<int> items{0, 1, 2};
        std::vector<int>& same = UtilsCollections::getRandomFromArray(items);
        ASSERT_EQ(&same, &items);
        ++counts[items];
    }
    // The loop below only visits orders that occurred, so a missing one has to be caught here.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        double share = static_cast<double>(count) / kRuns;
        EXPECT_NEAR(share, 1.0 / 6.0, 0.03 / 6.0) << order[0] << order[1] << order[2];
    }

    std::vector<int> empty;
    EXPECT_TRUE(UtilsCollections::getRandomFromArray(empty).empty());
    std::vector<int> many = UtilsCollections::GetSortIntArray(50);
    UtilsCollections::getRandomFromArray(many);
    // Sorting back to 0..49 shows that no item was lost or doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, UtilsCollections::GetSortIntArray(50));
}

TEST(UtilsNumberTest, ThousandsText) {
    // The K form starts above 1000, not at it, and drops the rest without rounding: 25999 gives
    // 25K. The negative case keeps its digits.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {999, "999"}, {1000, "1000"},
                                                 {1001, "1K"}, {25999, "25K"}, {-5000, "-5000"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(UtilsNumber::GetFormatNumber(n), text) << n;
}

TEST(IntVectorTest, IntegerReadsTruncateAndFloatsStay) {
    IntVector2 v(1.7f, -2.7f);
    EXPECT_EQ(v.x(), 1);
    // Truncation goes toward zero, so -2.7 gives -2 and not -3.
    EXPECT_EQ(v.y(), -2);
    EXPECT_FLOAT_EQ(v.ToVector2().x, 1.7f);
    EXPECT_FLOAT_EQ(v.ToVector2().y, -2.7f);
    v.SetX(16777217);  // beyond the float's whole numbers
    // 16777217 is 2^24 + 1, which a float cannot hold, so it is rounded to 2^24.
    EXPECT_EQ(v.x(), 16777216);
    EXPECT_EQ(IntVector2::ParseVector2({3.5f, 4.f}), IntVector2(3.5f, 4.f));

    IntVector3 v3(1, 2, 3);
    EXPECT_EQ(v3.z(), 3);
    EXPECT_EQ(IntVector3::ParseVector3(v3.ToVector3()), v3);
    IntVector4 v4(-1.5f, 0.f, 2.9f, 7.f);
    EXPECT_EQ(v4.x(), -1);
    EXPECT_EQ(v4.z(), 2);
    EXPECT_EQ(IntVector4::ParseVector4(v4.ToVector4()), v4);
}

TEST(KvZoneTest, SettersKeepTheRangeOrdered) {
    KvZone zone(5, 2);
    EXPECT_EQ(zone.Min(), 2);
    EXPECT_EQ(zone.Max(), 5);
    // The new 9 and the old maximum 5 are put in order again, so 5 becomes the minimum and the
    // former 2 is gone.
    zone.SetMin(9);
    EXPECT_EQ(zone.Min(), 5);
    EXPECT_EQ(zone.Max(), 9);
    EXPECT_TRUE(zone.IsInZone(5));
    EXPECT_TRUE(zone.IsInZone(9));
    EXPECT_FALSE(zone.IsInZone(10));
    zone.SetMax(1);
    EXPECT_EQ(zone.Min(), 1);
    EXPECT_EQ(zone.Max(), 5);
    zone.SetZone(IntVector2(7.9f, -3.2f));
    EXPECT_EQ(zone.Min(), -3);
    EXPECT_EQ(zone.Max(), 7);
    // The value comes first, and the two bounds may be given in either order.
    EXPECT_TRUE(KvZone::IsInZone(3, 4, 2));
    EXPECT_FALSE(KvZone::IsInZone(5, 4, 2));
}

TEST(UtilsObjectTransformTest, FailedCastsGiveTheDefault) {
    std::any number = 5;
    EXPECT_EQ(UtilsObjectTransform::TransformObj<int>(number), 5);
    // The any holds an int, and no conversion to another type is tried.
    EXPECT_EQ(UtilsObjectTransform::TransformObj<std::string>(number), "");
    EXPECT_EQ(UtilsObjectTransform::TransformObj<int>(std::any{}), 0);
}

}  // namespace
