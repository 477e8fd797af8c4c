// The map and skin windows on their packaged layouts, over test rows of the hub's map and skin tables: the
// skin carousel's wrap, slide, looks and lock badge, confirming a locked skin and again after its unlock, a
// carousel without groups; the map window's choice and unlock request; the diamond counter and shop buttons.

#include <gtest/gtest.h>

#include "core/economy/MoneyManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "games/board/picker/ChessMapSelectWindow.h"
#include "games/board/picker/ChessSkinSelectWindow.h"
#include "games/board/picker/SharpChessSkinWindow.h"
#include "games/board/skins/ChessSkinSelectComponent.h"
#include "hub/maps/MapSelectComponent.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "tests/games/board/BoardFixture.h"
#include "ui/effects/CircleOutline.h"

namespace {

// Adds its own skin and map rows to the hub's managers, opens the picker windows over them and
// works them by taps. A look group and its row share a key, which ties the pictures to a price and
// a lock. Confirming has two outcomes, recorded apart: an open entry passes its index to the
// window's callback, a locked one goes to the static unlock handler. After an unlock through the
// manager the same confirm must take the first way.
std::shared_ptr<OtherGameSkins> SkinRow(int id, const std::string& key, int item, int value) {
    auto row = std::make_shared<OtherGameSkins>();
    row->id = id;
    row->key = key;
    row->unlock_item = item;
    row->unlock_value = value;
    row->group = 90;
    return row;
}

// A scale of -1 mirrors the picture, and an outline of 0 leaves the slot's outline component
// disabled.
ChessSkinData Look(const std::string& sprite, float outline, int scale = 1) {
    ChessSkinData d;
    d.sp = engine::Resources::TryLoad<engine::Sprite>("pic/chess/" + sprite);
    d.outLine = outline;
    d.colorOutline = engine::Color{1, 0.85f, 0.3f, 1};
    d.scale = scale;
    d.wh = {96, 90};
    return d;
}

class PickerTest : public BoardFixture {
protected:
    static constexpr const char* kSkin = "chessskinselectwindow/skinSelectCom/";

    PickerTest() {
        // Test rows: a free skin, one for 20 diamonds, one for a video.
        OtherGameSkinMgr& skinMgr = OtherGameSkinMgr::inst();
        // The result is dropped; the call comes first so that the test rows join whatever tables
        // it leaves.
        skinMgr.GetSkins(0);
        for (const auto& row : {SkinRow(9001, "test_free", 20001, 0), SkinRow(9002, "test_paid", 20001, 20),
                                SkinRow(9003, "test_video", -1, 1)}) {
            // Both tables hold the same row object, so a change made through one is seen through
            // the other.
            skinMgr.skinDic[row->key] = row;
            skinMgr.skins[row->group].push_back(row);
        }
        // The order fixes the indices the tests use: 0 free, 1 paid, 2 video. The sizes differ on
        // purpose of the slot checks: four looks fill the strip, two leave slots 2 and 3
        // untouched.
        groups = {
            {"test_free",
             {Look("animalChess_1", 0), Look("animalChess_2", 0), Look("animalChess_3", 0), Look("animalChess_4", 0)}},
            {"test_paid", {Look("animalChess_5", 6), Look("animalChess_6", 6, -1)}},
            {"test_video", {Look("animalChess_7", 0), Look("animalChess_8", 0)}}};
        ChessSkinSelectComponent::OnNeedUnlockSkin = [this](const std::shared_ptr<OtherGameSkins>& row) {
            asked.push_back(row ? row->key : "null");
        };
    }
    ChessSkinSelectComponent* Carousel() { return ChessSkinSelectWindow::inst()->skinSelectCom.Get(); }
    // A failed assertion here returns from this helper only, so the calling test still runs on to
    // its own checks.
    void Press(const std::string& child) {
        ASSERT_TRUE(Tap(kSkin + child)) << child;
        Seconds(0.5);  // the slide out and in, and the buttons' cooldown
    }
    engine::Image* Slot(int i) {
        return Go(std::string(kSkin) + "strip/slot" + std::to_string(i))->GetComponent<engine::Image>();
    }

    std::vector<ChessSkinGroupData> groups;
    // Keys of the rows an unlock was requested for, in order; a null row is kept as "null" instead
    // of being dereferenced.
    std::vector<std::string> asked;
    // Indices passed to the confirm callback. It stays empty while a locked entry is confirmed.
    std::vector<int> chosen;
};

TEST_F(PickerTest, SkinsWrapBothWaysAndShowTheirLooksAndLocks) {
    ChessSkinSelectWindow::inst()->SetDataAndShow(0, groups, [this](int i) { chosen.push_back(i); });
    Step();
    EXPECT_TRUE(Shown(std::string(kSkin) + "unlock"));
    EXPECT_FALSE(Shown(std::string(kSkin) + "strip/lockGo"));
    EXPECT_EQ(Slot(3)->sprite(), groups[0].list[3].sp);
    // Back from the first group: the last, locked for a video.
    ASSERT_TRUE(Tap(std::string(kSkin) + "btn_left"));
    Seconds(0.1);
    EXPECT_LT(Carousel()->skinsTf->localScale().x, 1.0f);  // sliding out
    Seconds(0.4);
    EXPECT_EQ(Carousel()->curIdx, 2);
    EXPECT_TRUE(Shown(std::string(kSkin) + "strip/lockGo/iconAd"));
    EXPECT_FALSE(Shown(std::string(kSkin) + "strip/lockGo/itemGo"));
    EXPECT_NEAR(Carousel()->skinsTf->localPosition().x, 0.0f, 1e-3f);
    // Two looks for four slots: the other two keep what they showed.
    EXPECT_EQ(Slot(1)->sprite(), groups[2].list[1].sp);
    EXPECT_EQ(Slot(3)->sprite(), groups[0].list[3].sp);
    // Onwards past the last: the first again, then the paid one with its outline and mirrored picture.
    Press("btn_right");
    // The stored index may reach the group count: 3 shows group 3 % 3 = 0, and the next step shows
    // group 1.
    EXPECT_EQ(Carousel()->curIdx, 3);
    EXPECT_EQ(Slot(0)->sprite(), groups[0].list[0].sp);
    Press("btn_right");
    EXPECT_EQ(TextAt(std::string(kSkin) + "strip/lockGo/itemGo/itemTxt"), "x20");
    auto* outline = Go(std::string(kSkin) + "strip/slot0")->GetComponent<CircleOutline>();
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->effectDistance().x, 6.0f);
    EXPECT_EQ(Slot(1)->transform()->localScale().x, -1.0f);
    // The paid group has no third look, so this slot still carries the free group's outline of 0.
    EXPECT_FALSE(Go(std::string(kSkin) + "strip/slot2")->GetComponent<CircleOutline>()->enabled());
    Shot("board_skin_locked.png");

    // Confirming the locked group asks the hub; once unlocked the same confirm chooses it.
    Press("btnConfirm");
    EXPECT_EQ(asked, (std::vector<std::string>{"test_paid"}));
    EXPECT_TRUE(chosen.empty());
    // No frame is stepped before the checks, so the open carousel has to swap its lock for the
    // unlock mark within this call.
    OtherGameSkinMgr::inst().UnlockSkin("test_paid");
    EXPECT_TRUE(Shown(std::string(kSkin) + "unlock"));
    EXPECT_FALSE(Shown(std::string(kSkin) + "strip/lockGo"));
    Press("btnConfirm");
    // The callback gets the index within the groups, 1, even though the steps to the right went
    // past the end.
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    // Still one request: the second confirm chose the group without asking again.
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(PickerTest, ACarouselWithoutGroupsIgnoresStepsAndConfirm) {
    // Index 3 has no group behind it, and it must come through both steps unchanged.
    SharpChessSkinWindow::inst()->SetDataAndShow(3, {}, [this](int i) { chosen.push_back(i); });
    Step();
    for (const char* b : {"btn_left", "btn_right", "btnConfirm"}) {
        ASSERT_TRUE(Tap(std::string("sharpchessskinwindow/skinSelectCom/") + b));
        Seconds(0.3);
    }
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(SharpChessSkinWindow::inst()->skinSelectCom->curIdx, 3);
}

TEST_F(PickerTest, TheTicTacToeWindowShowsItsTwoSlotsOnItsOwnLayout) {
    // Opened directly on the paid group, so pictures and lock must be right without any step of
    // the carousel.
    SharpChessSkinWindow::inst()->SetDataAndShow(1, groups, [this](int i) { chosen.push_back(i); });
    Step();
    const std::string com = "sharpchessskinwindow/skinSelectCom/";
    for (int i = 0; i < 2; ++i) {
        auto* slot = Go(com + "strip/slot" + std::to_string(i))->GetComponent<engine::Image>();
        EXPECT_EQ(slot->sprite(), groups[1].list[static_cast<std::size_t>(i)].sp) << i;
    }
    EXPECT_TRUE(Shown(com + "strip/lockGo/itemGo"));
    EXPECT_EQ(TextAt(com + "strip/lockGo/itemGo/itemTxt"), "x20");
    Shot("board_sharp_skin_locked.png");
}

TEST_F(PickerTest, TheCountersFollowTheDiamondsAndTheAddButtonsOpenTheShop) {
    ChessSkinSelectWindow::inst()->SetDataAndShow(0, groups, {});
    Step();
    EXPECT_EQ(TextAt("chessskinselectwindow/money/diamond/txtMoney"), "0");
    // The counter is read without a frame in between, so it has to follow the change itself.
    MoneyManager::inst().AddMoney(35, MoneyManager::Money1);
    EXPECT_EQ(TextAt("chessskinselectwindow/money/diamond/txtMoney"), "35");
    // Empties the record of earlier calls, so the next check sees just what the add button caused.
    slots.Take();
    ASSERT_TRUE(Tap("chessskinselectwindow/money/diamond/btnAddMoney"));
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShopWindow::ShowAndSetData hide SHOP_GAME_ADD_BTN"}));
    // The skin window's shop brings the banner back when it closes.
    ASSERT_TRUE(slots.shopHide);
    // Called by hand in place of a shop being closed.
    slots.shopHide();
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowBanner"}));
    ASSERT_TRUE(Tap("chessskinselectwindow/btnCloseR"));
    Step(2);
    EXPECT_FALSE(harness->Find(W("chessskinselectwindow")));

    // No maps and no callback are needed, as only the counter and the shop button matter here. The
    // 35 was added before this window opened, so it must read the current total on opening.
    ChessMapSelectWindow::inst()->SetDataAndShow(0, {}, {});
    Step();
    EXPECT_EQ(TextAt("chessmapselectwindow/money/diamond/txtMoney"), "35");
    ASSERT_TRUE(Tap("chessmapselectwindow/money/hint/btnAddHint"));
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShopWindow::ShowAndSetData - SHOP_GAME_ADD_BTN"}));
}

TEST_F(PickerTest, TheMapWindowChoosesAnOpenMapAndAsksForALockedOne) {
    OtherGameMapMgr& maps = OtherGameMapMgr::inst();
    maps.GetMapDatas(0);
    std::vector<std::shared_ptr<OtherGameMaps>> rows;
    // A value of 0 makes the first map open from the start; 30 locks the second and appears as
    // "x30".
    for (auto [id, value] : {std::pair{9101, 0}, std::pair{9102, 30}}) {
        auto row = std::make_shared<OtherGameMaps>();
        row->id = id;
        row->group = 91;
        row->unlock_item = 20001;
        row->unlock_value = value;
        row->pic_path = id == 9101 ? "pic/animals/lion" : "pic/animals/panda";
        maps.dic[id] = row;
        maps.maps[91].push_back(row);
        rows.push_back(row);
    }
    std::vector<int> askedMaps;
    MapSelectComponent::OnNeedUnlockMap = [&](const std::shared_ptr<OtherGameMaps>& row) {
        askedMaps.push_back(row->id);
    };
    // Starts on index 1, the locked map, so the first confirm must ask and not choose.
    ChessMapSelectWindow::inst()->SetDataAndShow(1, rows, [this](int i) { chosen.push_back(i); });
    Step();
    const std::string com = "chessmapselectwindow/mapSelectCom/";
    EXPECT_TRUE(Shown(com + "map/lockGo"));
    EXPECT_EQ(TextAt(com + "map/lockGo/itemGo/itemTxt"), "x30");
    Shot("board_map_locked.png");
    ASSERT_TRUE(Tap(com + "btnConfirm"));
    EXPECT_EQ(askedMaps, (std::vector<int>{9102}));
    maps.UnlockMap(9102);
    EXPECT_FALSE(Shown(com + "map/lockGo"));
    // Leaves time between the two taps on the same button.
    Seconds(0.3);
    ASSERT_TRUE(Tap(com + "btnConfirm"));
    // The callback reports the position in rows, 1, whereas the unlock request carried the row
    // with id 9102.
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    // The handler refers to the local askedMaps, so it is cleared before that list goes out of
    // scope.
    MapSelectComponent::OnNeedUnlockMap = {};
}

}  // namespace
