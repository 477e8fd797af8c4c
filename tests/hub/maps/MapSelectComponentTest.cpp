// The map carousel on a test layout (a map window's carousel in a window of its own), driven by taps and
// swipes: drawing a map's marks and badges, stepping with wrap-around, slides that ignore further steps,
// choosing, an empty carousel, and a screenshot on a locked map.

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/Screenshots.h"
#include "hub/maps/MapSelectComponent.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/widgets/AutoBgSizeComponentOG.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/maps/MapSkinRows.h"
#include "ui/window/Window.h"

namespace {

class MapSelectTestWindow : public Window {
    ENGINE_COMPONENT(MapSelectTestWindow)
public:
    static MapSelectTestWindow* inst() { return Window::Inst<MapSelectTestWindow>(); }
};
const bool kRegistered = engine::RegisterComponent<MapSelectTestWindow, Window>();

constexpr const char* kRoot = "UIEngine/windows/mapselecttestwindow/carousel/";
// Both halves of a step, with room.
constexpr double kStep = 0.7;

class MapSelectComponentTest : public HubFixture {
protected:
    MapSelectComponentTest() {
        ServeFixture("mapselecttestwindow", "mapselecttestwindow");
        UseTestMapAndSkinRows();
        StartUi();
        Step();
        MapSelectTestWindow* w = MapSelectTestWindow::inst();
        carousel = w->GetComponentInChildren<MapSelectComponent>(true);
        MapSelectComponent::OnNeedUnlockMap = [this](const std::shared_ptr<OtherGameMaps>& row) {
            asked.push_back(row ? row->id : -1);
        };
        w->Show();
    }
    ~MapSelectComponentTest() override { MapSelectComponent::OnNeedUnlockMap = {}; }

    // Opens the carousel on map index of group 1, as a map window does.
    void Open(int index, std::vector<std::shared_ptr<OtherGameMaps>> rows) {
        carousel->SetData(index, std::move(rows), [this](int i) { chosen.push_back(i); });
        carousel->Show();
        Step();
    }
    bool Tap(const std::string& child) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(std::string(kRoot) + child);
    }
    // The marks the carousel shows now, as one text: "open", "video", or "x<price>".
    std::string Marks() const {
        if (carousel->unlock->activeSelf() == carousel->lockGo->activeSelf()) return "both or neither";
        if (carousel->unlock->activeSelf()) return "open";
        if (carousel->iconAd->activeSelf() == carousel->itemGo->activeSelf()) return "badges mixed";
        return carousel->iconAd->activeSelf() ? "video" : carousel->itemTxt->text();
    }
    const engine::Sprite* Picture() const { return carousel->bgIcon->GetSprite().get(); }
    std::string PictureName() const { return Picture() ? Picture()->name() : ""; }

    MapSelectComponent* carousel = nullptr;
    std::vector<int> asked;
    std::vector<int> chosen;
};

TEST_F(MapSelectComponentTest, StepsWrapAroundAndDrawEachMapsMarks) {
    Open(0, OtherGameMapMgr::inst().GetMapDatas(1));
    EXPECT_EQ(Marks(), "open");
    EXPECT_EQ(PictureName(), "house");

    // Left from the first shows the third (a video map).
    ASSERT_TRUE(Tap("btn_left"));
    harness->StepSeconds(kStep);
    EXPECT_EQ(carousel->curIdx, 2);
    EXPECT_EQ(Marks(), "video");
    EXPECT_EQ(PictureName(), "rainbow");

    // Right four times from the first shows the second; the index itself does not wrap upwards.
    Open(0, OtherGameMapMgr::inst().GetMapDatas(1));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Tap("btn_right"));
        harness->StepSeconds(kStep);
    }
    EXPECT_EQ(carousel->curIdx, 4);
    EXPECT_EQ(carousel->CurrentMap()->id, 2);
    EXPECT_EQ(Marks(), "x30");
    EXPECT_EQ(PictureName(), "tree");
}

TEST_F(MapSelectComponentTest, AStepSlidesOutAndInAndIgnoresStepsMeanwhile) {
    Open(0, OtherGameMapMgr::inst().GetMapDatas(1));
    engine::Transform* box = carousel->mapTf.Get();
    ASSERT_TRUE(Tap("btn_right"));
    harness->StepSeconds(0.15);
    // Halfway out: to the left and shrinking, the old map still drawn.
    EXPECT_TRUE(carousel->isPlaying);
    EXPECT_LT(box->localPosition().x, -50.0f);
    EXPECT_LT(box->localScale().x, 1.0f);
    EXPECT_EQ(PictureName(), "house");
    harness->StepSeconds(0.25);
    // Coming in from the right with the next map.
    EXPECT_GT(box->localPosition().x, 0.0f);
    EXPECT_EQ(PictureName(), "tree");
    // Past the click cooldown, still sliding: both ways are ignored.
    ASSERT_TRUE(Tap("btn_right"));
    ASSERT_TRUE(Tap("btn_left"));
    EXPECT_TRUE(carousel->isPlaying);
    harness->StepSeconds(kStep);
    EXPECT_FALSE(carousel->isPlaying);
    EXPECT_EQ(carousel->curIdx, 1);
    EXPECT_FLOAT_EQ(box->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(box->localScale().x, 1.0f);

    // A swipe to the left steps forwards, one to the right backwards; a swipe while sliding is ignored.
    engine::testing::UiDriver ui(*harness);
    ASSERT_TRUE(ui.Swipe(std::string(kRoot) + "drag", {-300, 0}));
    harness->StepSeconds(kStep);
    EXPECT_EQ(carousel->curIdx, 2);
    ASSERT_TRUE(ui.Swipe(std::string(kRoot) + "drag", {300, 0}));
    ASSERT_TRUE(ui.Swipe(std::string(kRoot) + "drag", {300, 0}));  // during the slide: ignored
    harness->StepSeconds(kStep);
    EXPECT_EQ(carousel->curIdx, 1);
}

TEST_F(MapSelectComponentTest, ShowInTheMiddleOfASlideResetsTheBox) {
    Open(0, OtherGameMapMgr::inst().GetMapDatas(1));
    ASSERT_TRUE(Tap("btn_right"));
    harness->StepSeconds(0.1);
    carousel->Show();
    EXPECT_FALSE(carousel->isPlaying);
    EXPECT_FLOAT_EQ(carousel->mapTf->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(carousel->mapTf->localScale().x, 1.0f);
    EXPECT_EQ(PictureName(), "tree");
    harness->StepSeconds(kStep);  // the stopped slide does not come back
    EXPECT_FLOAT_EQ(carousel->mapTf->localPosition().x, 0.0f);
    ASSERT_TRUE(Tap("btn_right"));
    harness->StepSeconds(kStep);
    EXPECT_EQ(carousel->curIdx, 2);
}

TEST_F(MapSelectComponentTest, ChoosingAnOpenMapReportsItsIndexALockedOneAsksToUnlock) {
    Open(0, OtherGameMapMgr::inst().GetMapDatas(1));
    ASSERT_TRUE(Tap("btn_left"));
    harness->StepSeconds(kStep);
    ASSERT_TRUE(Tap("btn_left"));
    harness->StepSeconds(kStep);
    ASSERT_EQ(carousel->curIdx, 1);
    ASSERT_TRUE(Tap("btnConfirm"));
    EXPECT_EQ(asked, std::vector<int>{2});
    EXPECT_TRUE(chosen.empty());

    // Unlocked meanwhile (the dialog's work); the host redraws.
    OtherGameMapMgr::inst().UnlockMap(2);
    carousel->FreshMap();
    EXPECT_EQ(Marks(), "open");
    harness->StepSeconds(0.3);  // the click cooldown
    ASSERT_TRUE(Tap("btnConfirm"));
    EXPECT_EQ(chosen, std::vector<int>{1});

    // An index past the end is reduced before it is reported.
    Open(3, OtherGameMapMgr::inst().GetMapDatas(1));
    harness->StepSeconds(0.3);
    ASSERT_TRUE(Tap("btnConfirm"));
    EXPECT_EQ(carousel->curIdx, 0);
    EXPECT_EQ(chosen, (std::vector<int>{1, 0}));
    EXPECT_EQ(asked, std::vector<int>{2});
}

TEST_F(MapSelectComponentTest, WithoutMapsItDrawsNothingAndIgnoresStepsAndChoose) {
    for (int index : {0, 2, -1}) {
        Open(index, {});
        EXPECT_EQ(carousel->CurrentMap(), nullptr);
        EXPECT_EQ(Picture(), nullptr);
        carousel->Step(1);
        carousel->Step(-1);
        carousel->Choose();
        ASSERT_TRUE(Tap("btn_right"));
        harness->StepSeconds(kStep);
        ASSERT_TRUE(Tap("btnConfirm"));
        EXPECT_FALSE(carousel->isPlaying);
        EXPECT_EQ(carousel->curIdx, index);
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(chosen.empty());
    }
}

TEST_F(MapSelectComponentTest, AMissingPictureKeepsTheOneShownAndAPriceOfZeroIsFree) {
    auto rows = OtherGameMapMgr::inst().GetMapDatas(1);
    auto missing = std::make_shared<OtherGameMaps>(*rows[1]);
    missing->id = 50;
    missing->pic_path = "pic/objects/no_such_map";
    missing->unlock_value = 0;
    engine::testing::LogCapture log;
    Open(0, {rows[0], missing});
    ASSERT_TRUE(Tap("btn_right"));
    harness->StepSeconds(kStep);
    EXPECT_EQ(PictureName(), "house");
    EXPECT_EQ(Marks(), "open");
    EXPECT_TRUE(log.HasError("no_such_map"));
}

TEST_F(MapSelectComponentTest, ScreenshotOnALockedDiamondMap) {
    Open(1, OtherGameMapMgr::inst().GetMapDatas(1));
    harness->StepSeconds(0.2);
    ASSERT_EQ(Marks(), "x30");
    engine::testing::UiDriver ui(*harness);
    const auto file = engine::testing::ScreenshotDir() / "hub_map_carousel_locked.png";
    ASSERT_TRUE(ui.Screenshot(file));
    std::printf("screenshot: %s\n", file.c_str());
}

}  // namespace
