/*
 * Pins down the JSON text of a machine's saved record and the reading of the JSON held in table
 * columns. Writing must give exact, repeatable text, and reading it back must give an equal
 * record. Readers return nothing and an error message for text of the wrong shape, while an absent
 * member just keeps its default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/clawmachine/rules/DollJson.h"

namespace {

TEST(DollJsonTest, SaveDataTextAndRoundTrip) {
    DollMechineSaveData data;
    EXPECT_EQ(DollJson::WriteSaveData(data), R"({"prevTime":0})");  // eggs absent until the first save

    // An empty list is written as [] whereas an unset one leaves the member out, so a machine
    // saved empty can be told from one never saved.
    data.eggs = std::vector<DollMechineEggData>{};
    data.prevTime = 63880000000;
    EXPECT_EQ(DollJson::WriteSaveData(data), R"({"eggs":[],"prevTime":63880000000})");

    // Floats are written in their short form: 0.1f comes out as 0.1, not as the longer digits of
    // its double value, and 40 keeps a decimal as 40.0.
    data.eggs = {{3, {-12.5f, 40.0f}, -7}, {1, {0.1f, 318.76f}, 179}};
    const std::string text = DollJson::WriteSaveData(data);
    EXPECT_EQ(text, R"({"eggs":[{"eggId":3,"pos":{"x":-12.5,"y":40.0},"rot":-7},)"
                    R"({"eggId":1,"pos":{"x":0.1,"y":318.76},"rot":179}],"prevTime":63880000000})");
    std::string error;
    auto back = DollJson::ReadSaveData(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, data);
    EXPECT_EQ(DollJson::WriteSaveData(*back), text);

    // Absent members keep their defaults; member order and spacing do not matter.
    back = DollJson::ReadSaveData(R"({ "prevTime": 5, "eggs": [ {"eggId": 2} ] })", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->prevTime, 5);
    EXPECT_EQ(back->eggs, (std::vector<DollMechineEggData>{{2, {0, 0}, 0}}));
    back = DollJson::ReadSaveData(R"({"prevTime":5})", error);
    ASSERT_TRUE(back) << error;
    EXPECT_FALSE(back->eggs);
}

TEST(DollJsonTest, UnreadableSaveData) {
    // Numbers are refused rather than bent to fit: 1.5 is not cut to 1, and 4294967296, which is
    // 2^32, does not wrap to 0 in a 32-bit eggId.
    const char* const texts[] = {
        "",
        "{",
        "[1,2]",
        R"({"prevTime":"yesterday"})",
        R"({"prevTime":1.5})",
        R"({"prevTime":99999999999999999999})",
        R"({"eggs":{"eggId":1}})",
        R"({"eggs":[7]})",
        R"({"eggs":[{"eggId":"one"}]})",
        R"({"eggs":[{"eggId":4294967296}]})",
        R"({"eggs":[{"eggId":1,"pos":[1,2]}]})",
        R"({"eggs":[{"eggId":1,"pos":{"x":"left"}}]})",
        R"({"eggs":[{"eggId":1,"rot":12.5}]})",
    };
    for (const char* text : texts) {
        // Declared inside the loop so that a message left by an earlier text cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(DollJson::ReadSaveData(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(DollJsonTest, RateListsAndHeadPictures) {
    std::string error;
    auto group = DollJson::ReadRateGroup(R"({"rate":[{"num":0,"rate":40},{"num":2,"rate":10}]})", error);
    ASSERT_TRUE(group) << error;
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[1].num, 2);
    EXPECT_EQ((*group)[1].rate, 10);
    EXPECT_EQ((*group)[1].ext, 0);  // running sums are the caller's

    auto eggs = DollJson::ReadMechineEggRate(R"({"eggs":[{"num":4,"rate":5}]})", error);
    ASSERT_TRUE(eggs) << error;
    EXPECT_EQ(eggs->front().num, 4);
    eggs = DollJson::ReadMechineEggRate(R"({"rate":[{"num":4,"rate":5}]})", error);  // the other list's name
    ASSERT_TRUE(eggs);
    // A missing list reads as empty and not as an error, so a caller has to check for an empty
    // result as well as a failed one.
    EXPECT_TRUE(eggs->empty());

    auto head = DollJson::ReadHeadSprite(R"({"path":"pic/heads","sp":"fox"})", error);
    ASSERT_TRUE(head) << error;
    EXPECT_EQ(head->path, "pic/heads");
    EXPECT_EQ(head->sp, "fox");

    for (const char* text : {"", "rate", R"({"rate":5})", R"({"rate":[{"num":"a"}]})", R"({"rate":[[1,2]]})"}) {
        // The error text is not reset between these calls, so only the missing result is checked.
        EXPECT_FALSE(DollJson::ReadRateGroup(text, error)) << text;
    }
    EXPECT_FALSE(DollJson::ReadHeadSprite(R"({"path":3})", error));
    EXPECT_FALSE(DollJson::ReadHeadSprite("pic/heads", error));
}

}  // namespace
