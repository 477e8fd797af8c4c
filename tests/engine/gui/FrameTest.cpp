// Frames: a still screen is not drawn again; changes are; a capture reads the finished picture.

#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugGui.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/UiDriver.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

class Frames : public ::testing::Test {
protected:
    Frames() : ui(h) { display = h.engine().GetModule<DisplayModule>(); }
    Color32 At(int x, int y) const { return display->display()->ReadPixels(x, y, 1, 1)[0]; }
    testing::Harness h;
    testing::UiDriver ui;
    DisplayModule* display = nullptr;
};

TEST_F(Frames, AStillScreenIsNotDrawnAgain) {
    ASSERT_TRUE(display);
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("box", canvas->transform(), {0, 0, 100, 100}, Color::red());
    auto* rt = MakeRect("label", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {600, 100}, {0, 300});
    rt->gameObject()->AddComponent<Text>()->SetText("Still");
    h.Step(3);
    const int drawn = display->framesDrawn();
    h.Step(30);
    EXPECT_EQ(display->framesDrawn(), drawn);
    // Any visible change draws one frame.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"colour", [&] { image->SetColor(Color::blue()); }},
        {"position", [&] { image->rectTransform()->SetAnchoredPosition({10, 0}); }},
        {"size", [&] { image->rectTransform()->SetSizeDelta({50, 50}); }},
        {"text", [&] { rt->GetComponent<Text>()->SetText("Moved"); }},
        {"active", [&] { image->gameObject()->SetActive(false); }},
        {"canvas order", [&] { canvas->SetSortingOrder(3); }},
    };
    for (const auto& c : changes) {
        int before = display->framesDrawn();
        c.apply();
        h.Step(3);
        EXPECT_EQ(display->framesDrawn(), before + 1) << c.what;
    }
}

// Left to their reads, changed frames are not drawn until a pixel or a screenshot asks for the picture,
// which then shows the latest scene, drawn once.
TEST(DrawOnRead, ChangedFramesWaitForTheirPicture) {
    testing::HarnessOptions options;
    options.drawOnRead = true;
    testing::Harness lazy(options);
    auto* module = lazy.engine().GetModule<DisplayModule>();
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("box", canvas->transform(), {0, 0, 100, 100}, Color::red());
    lazy.Step(3);
    EXPECT_EQ(module->framesDrawn(), 0);
    EXPECT_EQ(module->display()->ReadPixels(50, 50, 1, 1)[0], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(module->display()->ReadPixels(60, 60, 1, 1)[0], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(module->framesDrawn(), 1);
    image->SetColor(Color::blue());
    lazy.Step(5);
    EXPECT_EQ(module->framesDrawn(), 1);
    testing::TempDir dir;
    ASSERT_TRUE(module->SaveScreenshot(dir.path() / "shot.png"));
    EXPECT_EQ(module->framesDrawn(), 2);
    EXPECT_EQ(module->display()->ReadPixels(50, 50, 1, 1)[0], (Color32{0, 0, 255, 255}));
    EXPECT_EQ(module->framesDrawn(), 2);
}

TEST_F(Frames, DebugLabelsDrawWhileAskedFor) {
    h.Step(2);
    const int drawn = display->framesDrawn();
    for (int i = 0; i < 3; ++i) {
        DebugGui::Label({10, 10, 400, 60}, "fps 60", 40, Color::white());
        h.Step();
    }
    EXPECT_EQ(display->framesDrawn(), drawn + 1);  // the same label three frames: drawn once
    EXPECT_GT(At(20, 40).r + At(40, 40).r + At(60, 40).r + At(30, 30).r, 0);
    h.Step();  // no label asked: drawn again without it
    EXPECT_EQ(display->framesDrawn(), drawn + 2);
}

TEST_F(Frames, CaptureReadsThePictureAfterItIsDrawn) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("box", canvas->transform(), {10, 20, 40, 30}, Color::green());
    h.Step();
    // Turned red in the same frame the capture is asked for: the capture sees red, the frame's own picture.
    auto shot = Texture::Create(60, 60);
    bool delivered = false;
    int askedFrame = 0, deliveredFrame = 0;
    auto* host = GameObject::Create("host")->AddComponent<RectTransform>();
    host->StartRoutine([&]() -> Routine {
        image->SetColor(Color::red());
        askedFrame = Time::frameCount();
        co_await WaitEndOfFrame{};
        shot->ReadPixels({0, 0, 60, 60}, 0, 0);
        shot->Apply();
        delivered = true;
        deliveredFrame = Time::frameCount();
    });
    EXPECT_FALSE(delivered);
    h.Step();
    ASSERT_TRUE(delivered);
    EXPECT_EQ(deliveredFrame, askedFrame + 1);
    EXPECT_EQ(shot->GetPixel32(15, 25), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel32(5, 5).r, 0);

    // The captured texture on a raw image shows the same pixels on screen.
    auto* raw = MakeRect("raw", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {60, 60}, {500, 500});
    raw->gameObject()->AddComponent<RawImage>()->SetTexture(shot);
    shot->SetFilterMode(FilterMode::Point);
    h.Step();
    EXPECT_EQ(At(515, 525), (Color32{255, 0, 0, 255}));
    // Pixels written into it appear after Apply.
    shot->SetPixel32(1, 1, {0, 0, 255, 255});
    h.Step();
    EXPECT_NE(At(501, 501), (Color32{0, 0, 255, 255}));
    shot->Apply();
    h.Step();
    EXPECT_EQ(At(501, 501), (Color32{0, 0, 255, 255}));
}

TEST_F(Frames, GroupsFadeAndButtonsShowTheirState) {
    Canvas* canvas = MakeCanvas();
    MakeImage("back", canvas->transform(), {0, 0, 1080, 1920}, Color::black());
    Image* image = MakeImage("btn", canvas->transform(), {100, 100, 200, 100});
    auto* group = image->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    h.Step();
    EXPECT_NEAR(At(150, 150).r, 128, 2);
    group->SetAlpha(1.0f);

    auto* button = image->gameObject()->AddComponent<Button>();
    button->colors.fadeDuration = 0.0f;
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    h.Step();
    EXPECT_EQ(At(150, 150).r, 255);
    // Pressed: the pressed tint while the pointer is down.
    Input::PushMouse(Input::PointerAction::Move, {150, 150});
    h.Step();
    Input::PushMouse(Input::PointerAction::Down, {150, 150});
    h.Step(2);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_NEAR(At(150, 150).r, 200, 2);
    Input::PushMouse(Input::PointerAction::Up, {150, 150});
    h.Step(2);
    EXPECT_EQ(clicks, 1);
    // A group that stops interaction disables the button: the disabled tint, no clicks.
    group->SetInteractable(false);
    h.Step(2);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    ui.TapAt({150, 150});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    // The scale transition shrinks the target while pressed.
    button->transition = Selectable::Transition::Scale;
    button->pressedScale = 0.8f;
    h.Step();
    Input::PushMouse(Input::PointerAction::Down, {150, 150});
    h.Step();
    EXPECT_NEAR(image->transform()->localScale().x, 0.8f, 1e-5f);
    Input::PushMouse(Input::PointerAction::Up, {150, 150});
    h.Step();
    EXPECT_NEAR(image->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Frames, CameraDrawsSpritesAndCameraCanvases) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;  // 1920 pixels are 19.2 units: 100 pixels a unit
    camera->backgroundColor = Color(0, 0, 0.5f, 1);
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto texture = Texture::Create(100, 100);
    texture->Fill({255, 255, 0, 255});
    texture->Apply();
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(texture));
    sprite->transform()->SetPosition({2, 0, 0});  // 200 pixels right of the centre
    h.Step();
    EXPECT_EQ(At(540 + 200, 960), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(At(100, 100), (Color32{0, 0, 128, 255}));
    // World and screen agree both ways.
    Vector3 screen = camera->WorldToScreenPoint({2, 1, 0});
    EXPECT_EQ(screen, Vector3(740, 1060, 10));
    EXPECT_EQ(camera->ScreenToWorldPoint(screen), Vector3(2, 1, 0));
    EXPECT_EQ(camera->WorldToViewportPoint({0, 0, 0}), Vector3(0.5f, 0.5f, 10));

    // A camera canvas fills the view in front of the camera; it and the sprite sort by order.
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
    Image* over = MakeImage("over", canvas->transform(), {700, 900, 100, 100}, Color::red());
    h.Step();
    EXPECT_EQ(At(740, 960), (Color32{255, 0, 0, 255}));  // the canvas is nearer than the sprite
    sprite->SetSortingOrder(1);
    h.Step();
    EXPECT_EQ(At(740, 960), (Color32{255, 255, 0, 255}));
    // Hits on it come with its camera, and the taps land where it is drawn.
    EXPECT_EQ(ui.TopHitAt({750, 950}), over->gameObject());
    EXPECT_EQ(canvas->eventCamera(), camera);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// --headless --frames N --screenshot FILE: the picture of the last frame.
TEST(ScreenshotOption, WritesTheLastFrame) {
    testing::TempDir dir;
    EngineOptions options;
    options.headless = true;
    options.frames = 3;
    options.dataDir = dir.path();
    options.screenshot = dir.path() / "shot.png";
    Engine engine(options);
    ASSERT_TRUE(engine.Start());
    Canvas* canvas = MakeCanvas();
    MakeImage("box", canvas->transform(), {0, 0, 100, 100}, Color::red());
    engine.Run();
    auto shot = Texture::LoadFile(options.screenshot.string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1080);
    EXPECT_EQ(shot->GetPixel32(50, 50), (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
