// Sprite renderers under a canvas draw where the canvas draws: among the window canvases by sort order,
// not behind every overlay through the cameras.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Screenshots.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

// Two windows, each a canvas at its own order with a panel and a picture on it; a figure (a sprite renderer,
// as the games place monsters and dinosaurs) under the lower window, partly over its picture and partly
// under the upper window's panel. A camera looks at the world as a game's does.
struct TwoWindows {
    testing::Harness h{[] {
        testing::HarnessOptions o;
        o.width = 800;
        o.height = 600;
        return o;
    }()};
    Camera* camera = nullptr;
    Canvas* lower = nullptr;
    Canvas* upper = nullptr;
    SpriteRenderer* figure = nullptr;
    Display* display = nullptr;

    TwoWindows() {
        display = h.engine().GetModule<DisplayModule>()->display();
        auto* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        camera->backgroundColor = Color(0.15f, 0.15f, 0.2f, 1);
        cameraObject->transform()->SetPosition({0, 0, -10});

        lower = MakeCanvas("lowerWindow", 10);
        MakeImage("panel", lower->transform(), {40, 60, 460, 480}, Color(0.35f, 0.55f, 0.95f, 1));
        MakeImage("picture", lower->transform(), {90, 110, 260, 260}, Color(1, 1, 1, 1));
        upper = MakeCanvas("upperWindow", 20);
        MakeImage("panel", upper->transform(), {380, 140, 380, 320}, Color(1.0f, 0.6f, 0.2f, 1));

        // A 490 px picture at 100 pixels a unit, scaled to about 300 reference units (as a layout scales it).
        auto* go = GameObject::Create("figure", lower->transform());
        go->AddComponent<RectTransform>();
        figure = go->AddComponent<SpriteRenderer>();
        figure->SetSprite(Resources::Load<Sprite>("pic/faces/t_rex"));
        go->transform()->SetPosition({330, 300, 0});
        go->transform()->SetLocalScale({60, 60, 1});
        go->transform()->SetLocalEulerAngles({0, 0, 12});
    }
    // Pixels of a screen rectangle showing the figure's green.
    int Green(Rect r) const {
        auto pixels = display->ReadPixels(int(r.x), int(r.y), int(r.width), int(r.height));
        return int(
            std::count_if(pixels.begin(), pixels.end(), [](Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }));
    }
};

TEST(SpriteAmongCanvases, DrawsBetweenTheWindowsBySortOrder) {
    TwoWindows w;
    ASSERT_TRUE(w.figure->sprite());
    struct Case {
        const char* what;
        int order;
        bool overLowerPicture, overUpperPanel;
    };
    const Case cases[] = {
        {"one above its window", 11, true, false},
        {"its window's order: after it", 10, true, false},
        {"below its window", 9, false, false},
        {"above both windows", 25, true, true},
    };
    // Where the figure overlaps the lower window's picture, and the upper window's panel.
    const Rect onPicture{200, 200, 150, 170}, onUpperPanel{385, 200, 80, 200};
    for (const auto& c : cases) {
        w.figure->SetSortingOrder(c.order);
        w.h.Step();
        EXPECT_TRUE(w.figure->overlay()) << c.what;
        EXPECT_TRUE(Drawable::Sorted(w.camera).empty()) << c.what;  // not drawn a second time in the world
        EXPECT_EQ(w.Green(onPicture) > 500, c.overLowerPicture) << c.what << ": " << w.Green(onPicture);
        EXPECT_EQ(w.Green(onUpperPanel) > 500, c.overUpperPanel) << c.what << ": " << w.Green(onUpperPanel);
        if (c.order == 11) {
            const std::vector<Drawable*> expected = {w.lower, w.figure, w.upper};
            EXPECT_EQ(Drawable::Sorted(nullptr), expected);
            const auto shot = testing::ScreenshotDir() / "sprite_among_windows.png";
            EXPECT_TRUE(w.display->SavePng(shot.string()));
            std::printf("screenshot: %s\n", shot.c_str());
        }
    }
    // Outside any canvas it is a world sprite again, drawn by the camera under every overlay.
    w.figure->transform()->SetParent(nullptr);
    w.h.Step();
    EXPECT_FALSE(w.figure->overlay());
    EXPECT_EQ(Drawable::Sorted(w.camera), std::vector<Drawable*>{w.figure});
}

}  // namespace
}  // namespace engine
