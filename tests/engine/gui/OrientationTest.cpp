// Screen turns: a request is carried out on the next frame, the surface takes the other shape, and the
// canvas, its anchored rectangles and its layouts follow in that frame.

#include <gtest/gtest.h>

#include "engine/gui/GridLayoutGroup.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/Screen.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

TEST(Orientation, RequestsTurnTheSurfaceOnTheNextFrame) {
    testing::Harness h;
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 1;  // the height decides
    auto* root = canvas->GetComponent<RectTransform>();
    auto* corner = MakeRect("corner", root, {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-20, -20});
    auto* grid = MakeRect("grid", root, {0, 0}, {1, 0}, {0, 0}, {0, 300});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({200, 100});
    for (int i = 0; i < 8; ++i) MakeRect("cell" + std::to_string(i), grid, {0, 1}, {0, 1}, {0, 1}, {10, 10});
    h.Step();
    auto topRight = [&] {
        Vector3 c[4];
        corner->GetWorldCorners(c);
        return Vector2(c[2].x, c[2].y);
    };
    EXPECT_EQ(topRight(), Vector2(1060, 1900));
    EXPECT_EQ(layout->rectChildren().size(), 8u);
    EXPECT_NEAR(grid->GetChild(5)->localPosition().x, 200 * 0, 0.01f) << "five across: the sixth starts a row";

    struct Step {
        ScreenOrientation ask;
        int width, height;
        ScreenOrientation reads;
    };
    using O = ScreenOrientation;
    const Step steps[] = {
        {O::LandscapeLeft, 1920, 1080, O::LandscapeLeft},
        {O::LandscapeRight, 1920, 1080, O::LandscapeRight},  // the other side: no new shape
        {O::AutoRotation, 1920, 1080, O::LandscapeRight},    // left as it is
        {O::PortraitUpsideDown, 1080, 1920, O::PortraitUpsideDown},
        {O::Portrait, 1080, 1920, O::Portrait},
    };
    for (const Step& s : steps) {
        const int beforeW = Screen::width(), beforeH = Screen::height();
        Screen::SetOrientation(s.ask);
        // Not at once, as on a phone: the request reads as the orientation, the size waits for the next frame.
        EXPECT_TRUE(Screen::orientationPending());
        EXPECT_EQ(Screen::requestedOrientation(), s.ask);
        if (s.ask != O::AutoRotation) {
            EXPECT_EQ(Screen::orientation(), s.ask);
        }
        EXPECT_EQ(Screen::width(), beforeW);
        EXPECT_EQ(Screen::height(), beforeH);
        h.Step();
        EXPECT_FALSE(Screen::orientationPending());
        EXPECT_EQ(Screen::width(), s.width);
        EXPECT_EQ(Screen::height(), s.height);
        EXPECT_EQ(h.engine().GetModule<DisplayModule>()->display()->width(), s.width);
        EXPECT_EQ(Screen::orientation(), s.reads);
        // The canvas fills the new screen: the height matched, so one reference unit stays one pixel high.
        const float scale = float(s.height) / 1920.0f;
        EXPECT_NEAR(root->rect().width, s.width / scale, 0.01f);
        EXPECT_NEAR(topRight().x, s.width - 20 * scale, 0.01f);
        EXPECT_NEAR(topRight().y, s.height - 20 * scale, 0.01f);
    }

    // Landscape again: the wider grid holds all eight cells in fewer rows, laid out in the same frame.
    Screen::SetOrientation(O::LandscapeLeft);
    h.Step();
    const float cellsAcross = std::floor(root->rect().width / 200);
    EXPECT_NEAR(grid->GetChild(5)->localPosition().x, cellsAcross > 5 ? 1000 : 0, 0.01f);

    // Two requests in one frame: the last wins, and the screen never turned in between.
    Screen::SetOrientation(O::Portrait);
    Screen::SetOrientation(O::LandscapeLeft);
    h.Step();
    EXPECT_EQ(Screen::width(), 1920);
}

TEST(Orientation, AFreshEngineForgetsEarlierRequests) {
    {
        testing::Harness h;
        Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    }
    testing::Harness h;
    h.Step();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

}  // namespace
}  // namespace engine
