// The recycling list: the first shown index from the scroll position, items moved both ways only while the
// scroll view moves, the spacer, index events, the absolute layout, and sizes that cannot place items.

#include <gtest/gtest.h>

#include <numeric>

#include "engine/testing/LogCapture.h"
#include "engine/gui/HorizontalLayoutGroup.h"
#include "tests/ui/lists/ListsFixture.h"
#include "ui/lists/ZinListViewPlus.h"

namespace {

std::vector<int> Range(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

class ZinListViewPlusTest : public ListsFixture {
protected:
    // A vertical list of rows 100 high in a 300 x 800 view, with a column group, 10 objects.
    ZinListViewPlus* MakeColumnList(Scroll& s) {
        s = MakeScroll("list", {300, 800});
        AddColumn(s.content);
        MakeTemplate<ZinListItem>(s.root->transform(), {300, 100});
        auto* list = s.root->AddComponent<ZinListViewPlus>();
        list->itemWH = 100;
        list->maxCountPerPage = 10;
        s.root->SetActive(true);
        list->OnCurIndexChange.Add([this](int i) { indexEvents.push_back(i); });
        return list;
    }
    // Puts the content at y and lets one frame pass with the scroll view moving.
    void ScrollTo(Scroll& s, float y) {
        s.content->SetLocalPosition({0, y, 0});
        s.scroll->SetVelocity({0, 1});
        harness->Step(1);
    }
    static int Shown(const ZinListViewPlus* list) {
        int n = 0;
        for (auto& r : list->items) n += r.Get() != nullptr;
        return n;
    }

    std::vector<int> indexEvents;
};

TEST_F(ZinListViewPlusTest, HundredRowsScrollForwardAndBack) {
    Scroll s;
    ZinListViewPlus* list = MakeColumnList(s);
    list->SetData(Range(100));
    ASSERT_EQ(list->items.size(), 100u);
    EXPECT_EQ(Shown(list), 10);
    ASSERT_NE(list->nullObj.Get(), nullptr);
    EXPECT_EQ(list->nullObj->transform()->GetSiblingIndex(), 0);
    std::vector<ZinListItem*> first;
    for (int i = 0; i < 3; ++i) first.push_back(list->items[static_cast<std::size_t>(i)].Get());

    ScrollTo(s, 350);
    EXPECT_EQ(list->curItem, 3);
    EXPECT_EQ(list->prevItem, 3);
    EXPECT_EQ(indexEvents, (std::vector<int>{1, 2, 3}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->items[static_cast<std::size_t>(i)].Get(), nullptr);
        ZinListItem* moved = list->items[static_cast<std::size_t>(i + 10)].Get();
        EXPECT_EQ(moved, first[static_cast<std::size_t>(i)]);
        EXPECT_EQ(moved->index, i + 10);
        EXPECT_EQ(moved->GetData<int>(), i + 10);
    }
    EXPECT_EQ(Shown(list), 10);
    ExpectNamedByIndex(list->items, "canvas/list/content");  // the moved items took their new index's name
    // The spacer holds the three rows that scrolled away; the last moved item is the last child.
    EXPECT_FLOAT_EQ(list->nullObj->rect().height, 300.0f);
    EXPECT_EQ(first[2]->transform()->GetSiblingIndex(), s.content->childCount() - 1);

    indexEvents.clear();
    std::vector<int> childAtEvent;
    list->OnCurIndexChange.Add([&](int i) {
        childAtEvent.push_back(list->items[static_cast<std::size_t>(i)]->transform()->GetSiblingIndex());
    });
    ScrollTo(s, 0);
    EXPECT_EQ(indexEvents, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(childAtEvent, (std::vector<int>{1, 1, 1}));  // each right after the spacer
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->items[static_cast<std::size_t>(i)].Get(), first[static_cast<std::size_t>(i)]);
        EXPECT_EQ(first[static_cast<std::size_t>(i)]->index, i);
        EXPECT_EQ(first[static_cast<std::size_t>(i)]->GetData<int>(), i);
    }
    ExpectNamedByIndex(list->items, "canvas/list/content");
    EXPECT_FLOAT_EQ(list->nullObj->rect().height, 0.0f);
}

TEST_F(ZinListViewPlusTest, NoRecyclingWithoutMovement) {
    Scroll s;
    ZinListViewPlus* list = MakeColumnList(s);
    list->SetData(Range(100));
    s.content->SetLocalPosition({0, 550, 0});
    harness->Step(3);
    EXPECT_EQ(list->curItem, 0);
    EXPECT_TRUE(indexEvents.empty());
    // The next movement catches up.
    s.scroll->SetVelocity({0, -1});
    harness->Step(1);
    EXPECT_EQ(list->curItem, 5);
    EXPECT_EQ(indexEvents, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(ZinListViewPlusTest, FewerRowsThanObjectsNeverRecycle) {
    Scroll s;
    ZinListViewPlus* list = MakeColumnList(s);
    list->SetData(Range(6));
    EXPECT_EQ(Shown(list), 6);
    ScrollTo(s, 300);
    EXPECT_EQ(list->curItem, 0);
    EXPECT_TRUE(indexEvents.empty());
    EXPECT_EQ(Shown(list), 6);
}

TEST_F(ZinListViewPlusTest, EndOfTheListKeepsTheLastPage) {
    Scroll s;
    ZinListViewPlus* list = MakeColumnList(s);
    list->SetData(Range(30));
    ScrollTo(s, 2500);  // past the end: the first index stops at 30 - 10
    EXPECT_EQ(list->curItem, 20);
    EXPECT_EQ(Shown(list), 10);
    for (int i = 20; i < 30; ++i) EXPECT_EQ(list->items[static_cast<std::size_t>(i)]->index, i);
    EXPECT_FLOAT_EQ(list->nullObj->rect().height, 2000.0f);
    ExpectNamedByIndex(list->items, "canvas/list/content");
    // A refreshing SetData starts again at the top.
    list->SetData(Range(30), true);
    EXPECT_EQ(list->curItem, 0);
    EXPECT_EQ(s.content->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(list->items[0]->index, 0);
    ExpectNamedByIndex(list->items, "canvas/list/content");
}

TEST_F(ZinListViewPlusTest, HorizontalListsRecycleAsTheyScrollLeft) {
    // Scrolling a row to the right moves its content left (x below 0).
    Scroll s = MakeScroll("row", {800, 100}, false);
    auto* group = s.content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    MakeTemplate<ZinListItem>(s.root->transform(), {100, 100});
    auto* list = s.root->AddComponent<ZinListViewPlus>();
    list->isAutoGetItemSpace = true;
    s.root->SetActive(true);
    EXPECT_EQ(list->maxCountPerPage, 10);
    list->SetData(Range(40));
    s.content->SetLocalPosition({-350, 0, 0});
    s.scroll->SetVelocity({-1, 0});
    harness->Step(1);
    EXPECT_EQ(list->curItem, 3);
    EXPECT_EQ(list->items[12]->index, 12);
    EXPECT_FLOAT_EQ(list->nullObj->rect().width, 300.0f);
}

TEST_F(ZinListViewPlusTest, MeasuresItsItemsAndPage) {
    Scroll s = MakeScroll("list", {300, 550});
    AddColumn(s.content, 20);
    MakeTemplate<ZinListItem>(s.root->transform(), {300, 100});
    auto* list = s.root->AddComponent<ZinListViewPlus>();
    list->isAutoGetItemSpace = true;
    s.root->SetActive(true);
    EXPECT_FLOAT_EQ(list->itemWH, 100);
    EXPECT_FLOAT_EQ(list->itemSpace, 20);
    EXPECT_FLOAT_EQ(list->itemSize, 120);
    EXPECT_EQ(list->maxCountPerPage, 7);  // 5 rows fit, plus 2
}

TEST_F(ZinListViewPlusTest, AbsoluteLayoutPlacesItemsByIndex) {
    Scroll s = MakeScroll("grid", {300, 600});
    auto* layout = s.content->gameObject()->AddComponent<ZinListViewPlusLayout>();
    layout->cellSize = {100, 100};
    layout->spacing = {0, 0};
    layout->rowColCount = 3;
    MakeTemplate<ZinListItem>(s.root->transform(), {100, 100});
    auto* list = s.root->AddComponent<ZinListViewPlus>();
    list->gridLayout = layout;
    list->itemWH = 100;
    list->widthHighCount = 3;
    list->maxCountPerPage = 9;
    s.root->SetActive(true);
    list->SetData(Range(20));
    EXPECT_EQ(list->nullObj.Get(), nullptr);  // no layout group: no spacer
    EXPECT_FLOAT_EQ(s.content->rect().height, 700.0f);  // 7 lines
    ScrollTo(s, 250);
    EXPECT_EQ(list->curItem, 6);
    ZinListItem* item9 = list->items[9].Get();
    ASSERT_NE(item9, nullptr);
    EXPECT_EQ(static_cast<engine::RectTransform*>(item9->transform())->anchoredPosition(),
              (engine::Vector2{50, -350}));
    // Near the end of a list that is not whole rows: the first index keeps whole rows on screen.
    ScrollTo(s, 590);
    EXPECT_EQ(list->curItem, 12);  // 3 x 7 rows - 9
}

TEST_F(ZinListViewPlusTest, SizesThatCannotPlaceItemsNeitherDivideNorRecycle) {
    struct Case {
        const char* name;
        float itemWH;
        float spacing;
        int widthHighCount;
        int expectedErrors;
    };
    const Case cases[] = {
        {"zero item", 0, 0, 1, 1},
        {"negative size", 10, -30, 1, 1},
        {"zero per row", 100, 0, 0, 0},   // acts as 1
        {"negative per row", 100, 0, -2, 0},
    };
    for (const Case& c : cases) {
        engine::testing::LogCapture log;
        Scroll s = MakeScroll(c.name, {300, 800});
        AddColumn(s.content, c.spacing);
        MakeTemplate<ZinListItem>(s.root->transform(), {300, 100});
        auto* list = s.root->AddComponent<ZinListViewPlus>();
        list->itemWH = c.itemWH;
        list->maxCountPerPage = 7;
        list->widthHighCount = c.widthHighCount;
        s.root->SetActive(true);
        list->SetData(Range(50));
        for (int i = 0; i < 3; ++i) ScrollTo(s, 350.0f + 100.0f * static_cast<float>(i));
        int errors = 0;
        for (const auto& e : log.errors()) errors += e.find("ZinListViewPlus") != std::string::npos;
        EXPECT_EQ(errors, c.expectedErrors) << c.name;
        EXPECT_EQ(list->maxCountPerPage, 7) << c.name;
        EXPECT_EQ(Shown(list), 7) << c.name;
        EXPECT_EQ(list->curItem, c.expectedErrors ? 0 : 5) << c.name;
        engine::Destroy(s.root);
    }
    // The absolute layout with no cells per line.
    auto* layout = Make<ZinListViewPlusLayout>("layout");
    layout->rowColCount = 0;
    layout->SetCount(5);
    EXPECT_FLOAT_EQ(layout->selfTf->rect().height, 500.0f);
}

}  // namespace
