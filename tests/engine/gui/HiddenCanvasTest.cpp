// A window whose opaque picture covers the whole screen hides what lies under it: that is not drawn, and
// the screen shows what drawing everything would have shown. A cover that lets anything through keeps
// everything under it drawn.

#include <gtest/gtest.h>

#include <functional>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Mask.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/Shadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

constexpr int kW = 320, kH = 180;

testing::HarnessOptions SmallScreen() {
    testing::HarnessOptions o;
    o.width = kW;
    o.height = kH;
    // The first frame drawn is the one a test asks for, over the surface as it started (clear, alpha 0).
    o.drawOnRead = true;
    return o;
}

// Opaque, every pixel different, so a pixel drawn from the wrong texel or blended shows.
std::shared_ptr<Texture> Pattern(int w, int h) {
    auto texture = Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture->SetPixel32(x, y, {std::uint8_t(x * 7), std::uint8_t(y * 5), std::uint8_t((x ^ y) * 3), 255});
    texture->Apply();
    return texture;
}

// Windows as the app has them: sorting canvases under a root canvas, the root drawn as an overlay or by a
// camera. The lower window holds two translucent fills and a picture; the upper one is the cover.
class HiddenCanvas : public ::testing::TestWithParam<bool> {
protected:
    HiddenCanvas() : h(SmallScreen()) {
        display = h.engine().GetModule<DisplayModule>();
        root = MakeCanvas("root");
        if (GetParam()) {
            auto* cameraObject = GameObject::Create("Main Camera");
            cameraObject->SetTag("MainCamera");
            auto* camera = cameraObject->AddComponent<Camera>();
            camera->orthographicSize = kH / 200.0f;
            cameraObject->transform()->SetPosition({0, 0, -10});
            root->SetRenderMode(RenderMode::ScreenSpaceCamera);
            root->SetWorldCamera(camera);
        }
        lower = Window("lower", 1);
        MakeImage("shade", lower, {10, 10, 100, 80}, Color(1, 0, 0, 0.5f));
        MakeImage("glass", lower, {150, 40, 120, 100}, Color(0, 1, 0, 0.5f));
        MakeImage("photo", lower, {60, 60, 40, 40})->SetSprite(Sprite::Create(Pattern(40, 40)));
        upper = Window("upper", 2);
        cover = MakeImage("cover", upper, {0, 0, kW, kH});
        cover->SetSprite(Sprite::Create(Pattern(kW, kH)));
        h.Step(2);
    }

    Transform* Window(const char* name, int order) {
        auto* rt = MakeRect(name, root->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        auto* canvas = rt->gameObject()->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
        return rt;
    }

    Renderer::Stats Draw() {
        display->renderer()->ResetStats();
        display->DrawFrame();
        return display->renderer()->stats();
    }
    std::vector<Color32> Screen() const { return display->display()->ReadPixels(0, 0, kW, kH); }

    testing::Harness h;
    DisplayModule* display = nullptr;
    Canvas* root = nullptr;
    Transform* lower = nullptr;
    Transform* upper = nullptr;
    Image* cover = nullptr;
};

TEST_P(HiddenCanvas, WhatTheCoverHidesIsNotDrawn) {
    // A fill under the cover in its own window is hidden too; one over it is drawn.
    MakeImage("backdrop", upper, {0, 0, kW, kH}, Color::blue())->transform()->SetSiblingIndex(0);
    MakeImage("badge", upper, {5, 5, 10, 10}, Color::red());
    h.Step();
    const Renderer::Stats stats = Draw();
    EXPECT_EQ(stats.copies, 1);
    EXPECT_EQ(stats.fills, 1);
    EXPECT_EQ(stats.geometryBatches, 0);
    // The screen is the cover's texels, opaque, with the badge over them.
    const std::vector<Color32> screen = Screen();
    const auto texels = cover->mainTexture()->pixels();
    ASSERT_EQ(screen.size(), texels.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const std::size_t i = std::size_t(y) * kW + x;
            const Color32 want = x >= 5 && x < 15 && y >= 5 && y < 15 ? Color32{255, 0, 0, 255} : texels[i];
            ASSERT_EQ(screen[i], want) << x << ", " << y;
        }
}

// A cover SDL stretches, compared with the same scene drawn whole: a shadow of alpha 0 under the cover draws
// nothing, but no longer makes it one plain quad, so everything under it is drawn as before.
TEST_P(HiddenCanvas, AStretchedCoverShowsWhatDrawingEverythingShowed) {
    cover->SetSprite(Sprite::Create(Pattern(97, 61)));
    auto* shadow = cover->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(0, 0, 0, 0));
    h.Step();
    EXPECT_GT(Draw().fills, 0);
    const std::vector<Color32> whole = Screen();
    shadow->SetEnabled(false);
    h.Step();
    EXPECT_EQ(Draw().fills, 0);
    EXPECT_EQ(Screen(), whole);
}

TEST_P(HiddenCanvas, ACoverThatLetsAnythingThroughKeepsWhatIsUnder) {
    struct Case {
        const char* what;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"translucent colour", [&] { cover->SetColor(Color(1, 1, 1, 0.99f)); }},
        {"window fading", [&] { upper->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.98f); }},
        {"window scaled in", [&] { upper->SetLocalScale({0.95f, 0.95f, 1}); }},
        {"window sliding in", [&] { cover->rectTransform()->SetAnchoredPosition({3, 0}); }},
        {"a pixel short", [&] { cover->rectTransform()->SetSizeDelta({kW - 1, kH}); }},
        {"clipped by a mask", [&] {
             auto* frame = MakeRect("frame", upper, {0, 0}, {0, 0}, {0, 0}, {kW, kH - 20});
             frame->gameObject()->AddComponent<RectMask2D>();
             cover->transform()->SetParent(frame, false);
         }},
        {"a mask not shown", [&] { cover->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false); }},
        {"one clear texel", [&] {
             auto texture = Pattern(kW, kH);
             texture->SetPixel32(100, 100, {0, 0, 0, 0});
             texture->Apply();
             cover->SetSprite(Sprite::Create(texture));
         }},
        {"opaque texels not applied yet", [&] {
             auto texture = Texture::Create(kW, kH);  // clear, as drawn
             texture->Fill({9, 9, 9, 255});
             cover->SetSprite(Sprite::Create(texture));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply();
        h.Step();
        EXPECT_EQ(Draw().fills, 2);  // the lower window's two fills
        // Back to the plain cover for the next case.
        Destroy(upper->gameObject());
        h.Step();
        upper = Window("upper", 2);
        cover = MakeImage("cover", upper, {0, 0, kW, kH});
        cover->SetSprite(Sprite::Create(Pattern(kW, kH)));
        h.Step();
        EXPECT_EQ(Draw().fills, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Roots, HiddenCanvas, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CameraRoot" : "OverlayRoot"; });

}  // namespace
}  // namespace engine
