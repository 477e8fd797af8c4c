/*
 * Checks that CapScreenMgr delivers the pixels of the frame in which a capture was requested. A
 * render hook paints a block whose colour depends on the frame number, and a component asks for
 * the capture from its Update in a chosen frame. Since Update runs before rendering, the answer
 * has to come later in that same frame, so a wrong frame would show as a wrong colour.
 */
#include <memory>

#include "AssetsTestSupport.h"
#include "core/assets/CapScreenMgr.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {

using engine::Color32;

// Asks for a capture from inside the frame it names.
class CaptureOnFrame : public engine::Component {
    // Needed together with the registration below before AddComponent is used on this type.
    ENGINE_COMPONENT(CaptureOnFrame)
public:
    int frame = 0;
    engine::Vector2 start;
    int w = 0, h = 0;
    std::shared_ptr<engine::Texture> captured;
    int deliveredOnFrame = 0;
    bool delivered = false;

    void Update() override {
        if (engine::Time::frameCount() != frame) return;
        // The callback writes into this component, so the component must still exist when the
        // capture is delivered.
        CapScreenMgr::inst()->CapScreen(start, w, h, [this](std::shared_ptr<engine::Texture> t) {
            captured = std::move(t);
            delivered = true;
            deliveredOnFrame = engine::Time::frameCount();
        });
        // The frame is not drawn yet at this point, so an answer from inside the call could not
        // hold its pixels.
        EXPECT_FALSE(delivered);
    }
};
const bool kRegistered = engine::RegisterComponent<CaptureOnFrame>();

// Each frame draws a 20 x 10 block at (30, 40) in a colour of its own on black.
Color32 ColourOfFrame(int frame) {
    // Red changes by 10 per frame, so frame 3 gives 30 and neighbouring frames differ. The value
    // fits a byte up to frame 25.
    return {static_cast<std::uint8_t>(frame * 10), 200, 50, 255};
}

class CapScreenMgrTest : public AssetsFixture {
protected:
    void SetUp() override {
        // The base SetUp builds the harness from these options, so they are set first.
        options.width = 100;
        options.height = 80;
        AssetsFixture::SetUp();
        // The engine's display when it brings one up, else one of our own.
        display = engine::Display::current();
        if (!display) {
            engine::DisplayOptions headless;
            headless.headless = true;
            headless.width = options.width;
            headless.height = options.height;
            ownDisplay = engine::Display::Create(headless);
            display = ownDisplay.get();
        }
        ASSERT_NE(display, nullptr);
        renderer = std::make_unique<engine::Renderer>(*display);
        harness->engine().loop().AddHook(engine::LoopPhase::Render, [this] {
            renderer->Clear(engine::Color(0, 0, 0, 1));
            Color32 c = ColourOfFrame(engine::Time::frameCount());
            renderer->DrawQuad(nullptr, engine::Rect(30, 40, 20, 10), engine::Rect(0, 0, 1, 1),
                               engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1));
            display->SetFrameDrawn(true);
        });
    }
    void TearDown() override {
        // The harness goes first because its render hook uses the renderer and display. The
        // renderer then goes before the display it was built on.
        AssetsFixture::TearDown();
        renderer.reset();
        ownDisplay.reset();
    }

    CaptureOnFrame* Capture(int frame, engine::Vector2 start, int w, int h) {
        auto* c = engine::GameObject::Create("capture")->AddComponent<CaptureOnFrame>();
        c->frame = frame;
        c->start = start;
        c->w = w;
        c->h = h;
        return c;
    }

    engine::Display* display = nullptr;
    std::unique_ptr<engine::Display> ownDisplay;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(CapScreenMgrTest, DeliversThePixelsOfTheFrameItWasAskedIn) {
    // Pixel (x, y) of this shot is screen (25 + x, 35 + y). The block covers screen x 30 to 49 and
    // y 40 to 49, so it fills pixels (5, 5) to (24, 14), and the black checks sit just outside.
    auto* inside = Capture(3, {25, 35}, 30, 20);
    auto* edge = Capture(3, {-5, 75}, 10, 10);  // reaches past the left and top edges
    auto* empty = Capture(3, {0, 0}, 0, 5);
    harness->Step(2);
    EXPECT_FALSE(inside->delivered);
    harness->Step(1);
    ASSERT_TRUE(inside->delivered);
    EXPECT_EQ(inside->deliveredOnFrame, 3);
    ASSERT_NE(inside->captured, nullptr);
    auto& shot = *inside->captured;
    EXPECT_EQ(shot.width(), 30);
    EXPECT_EQ(shot.height(), 20);
    EXPECT_EQ(shot.GetPixel32(5, 5), ColourOfFrame(3));    // screen (30, 40): the block's corner
    EXPECT_EQ(shot.GetPixel32(24, 14), ColourOfFrame(3));  // screen (49, 49)
    EXPECT_EQ(shot.GetPixel32(4, 5), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(shot.GetPixel32(25, 5), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(shot.GetPixel32(5, 15), (Color32{0, 0, 0, 255}));

    ASSERT_NE(edge->captured, nullptr);
    // Pixel (0, 0) is screen (-5, 75) and (9, 9) is (4, 84) on a 100 x 80 screen. Both lie outside
    // and stay transparent, while (5, 0) is screen (0, 75) and gets opaque black.
    EXPECT_EQ(edge->captured->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));    // left of the screen
    EXPECT_EQ(edge->captured->GetPixel32(9, 9), (Color32{0, 0, 0, 0}));    // above it
    EXPECT_EQ(edge->captured->GetPixel32(5, 0), (Color32{0, 0, 0, 255}));  // on it

    // A capture with zero width still gets its callback, with a null texture, so a caller waiting
    // for an answer is not left hanging.
    EXPECT_TRUE(empty->delivered);
    EXPECT_EQ(empty->captured, nullptr);
}

}  // namespace
