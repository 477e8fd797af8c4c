#include <gtest/gtest.h>

#include "engine/gui/RectTransformUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

// The child's rectangle in the parent's local space (its corners from its local position and rect).
Rect InParent(const RectTransform& rt) {
    Vector3 p = rt.localPosition();
    const Rect& r = rt.rect();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

TEST(RectTransform, AnchorPivotSizeTableAndParentResize) {
    testing::Harness h;
    // A 400 x 200 parent with its pivot at its centre: its rect is (-200, -100, 400, 200).
    auto* parent = MakeRect("parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Rect expected;          // in the 400 x 200 parent
        Rect expectedResized;   // after the parent becomes 800 x 100
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {-50, -25, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {-190, -80, 100, 50}, {-390, -30, 100, 50}},
        {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -5}, {90, 45, 100, 50}, {290, -5, 100, 50}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}, {-390, -30, 780, 60}},
        {"stretched width, top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {-200, 70, 400, 30}, {-400, 20, 800, 30}},
        {"half width, pivot left", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 200, 200}, {-400, -50, 400, 100}},
    };
    for (const auto& c : cases) {
        parent->SetSizeDelta({400, 200});
        auto* child = MakeRect(c.what, parent, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.position);
        EXPECT_EQ(InParent(*child), c.expected) << c.what;
        parent->SetSizeDelta({800, 100});
        EXPECT_EQ(InParent(*child), c.expectedResized) << c.what << " (parent resized)";
        // Offsets describe the same rectangle from the anchors.
        Vector2 offMin = child->offsetMin(), offMax = child->offsetMax();
        child->SetOffsetMin(offMin);
        child->SetOffsetMax(offMax);
        EXPECT_EQ(InParent(*child), c.expectedResized) << c.what << " (offsets)";
        Destroy(child->gameObject());
    }
}

TEST(RectTransform, PivotAtRunTimeAndOffsetsAndParenting) {
    testing::Harness h;
    auto* parent = MakeRect("parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    auto* child = MakeRect("child", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {20, 10});
    // A new pivot keeps anchoredPosition and sizeDelta: the rectangle moves about the pivot.
    child->SetPivot({0, 0});
    EXPECT_EQ(child->anchoredPosition(), Vector2(20, 10));
    EXPECT_EQ(InParent(*child), Rect(20, 10, 100, 50));
    // Offsets move edges.
    child->SetOffsetMin({0, 0});
    EXPECT_EQ(InParent(*child), Rect(0, 0, 120, 60));
    child->SetOffsetMax({200, 100});
    EXPECT_EQ(InParent(*child), Rect(0, 0, 200, 100));
    // A position set directly moves the anchored position with it.
    child->SetLocalPosition({-50, -60, 0});
    EXPECT_EQ(child->anchoredPosition(), Vector2(-50, -60));

    // Re-parenting without keeping the world place keeps the anchored values in the new rectangle.
    auto* other = MakeRect("other", nullptr, {0, 0}, {0, 0}, {0, 0}, {1000, 1000}, {0, 0});
    auto* item = MakeRect("item", parent, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {5, 5});
    item->SetParent(other, false);
    EXPECT_EQ(item->anchoredPosition(), Vector2(5, 5));
    EXPECT_EQ(InParent(*item), Rect(5, 5, 10, 10));
    // Keeping the world place keeps where it is.
    other->SetAnchoredPosition({300, 400});
    Vector3 before = item->position();
    item->SetParent(parent, true);
    EXPECT_EQ(item->position(), before);
    EXPECT_EQ(item->anchoredPosition(), Vector2(505, 505));  // from the parent's bottom-left corner

    // World corners: bottom-left, top-left, top-right, bottom-right.
    parent->SetLocalPosition({100, 100, 0});
    Vector3 corners[4];
    parent->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(-100, 0, 0));
    EXPECT_EQ(corners[1], Vector3(-100, 200, 0));
    EXPECT_EQ(corners[2], Vector3(300, 200, 0));
    EXPECT_EQ(corners[3], Vector3(300, 0, 0));

    // Instantiate copies the layout values; the copy sits the same way in its parent.
    RectTransform* copy = Instantiate(child, parent, false);
    EXPECT_EQ(InParent(*copy), InParent(*child));
}

// A screen point to a point of a rectangle and to a pixel of a texture stretched over it, for an overlay
// canvas and for a camera canvas, and back to the screen.
TEST(RectTransform, ScreenToLocalToTexturePixelRoundTrips) {
    testing::Harness h;
    auto* cameraObject = GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;
    cameraObject->transform()->SetPosition({0, 0, -10});
    for (bool withCamera : {false, true}) {
        Canvas* canvas = MakeCanvas(withCamera ? "cameraCanvas" : "overlay");
        if (withCamera) {
            canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera);
        }
        h.Step();
        const Camera* eventCamera = canvas->eventCamera();
        // A 256 x 128 picture shown at 512 x 256 from (100, 200): two screen pixels a texture pixel.
        auto* rt = MakeRect("picture", canvas->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {512, 256}, {356, 328});
        h.Step();
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {101, 201}, eventCamera, local));
        EXPECT_NEAR(local.x, -255, 1e-3f) << withCamera;
        EXPECT_NEAR(local.y, -127, 1e-3f) << withCamera;
        const Rect& r = rt->rect();
        int px = int((local.x - r.xMin()) / r.width * 256), py = int((local.y - r.yMin()) / r.height * 128);
        EXPECT_EQ(px, 0);
        EXPECT_EQ(py, 0);
        Vector3 world;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, {611, 455}, eventCamera, world));
        Vector2 back = RectTransformUtility::WorldToScreenPoint(eventCamera, world);
        EXPECT_NEAR(back.x, 611, 1e-2f);
        EXPECT_NEAR(back.y, 455, 1e-2f);
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {611, 455}, eventCamera));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {613, 455}, eventCamera));
        Destroy(canvas->gameObject());
        h.Step();
    }
}

TEST(CanvasScaler, MatchesWidthOrHeightOnTheLogScale) {
    CanvasScaler scaler;
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    struct Case {
        float width, height, match, scale;
    };
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},  {1080, 1920, 1.0f, 1.0f},
        {540, 960, 0.5f, 0.5f},                      // the desktop window: half on both axes
        {1080, 2340, 0.0f, 1.0f},                    // a tall phone matched by width
        {1080, 2340, 1.0f, 2340.0f / 1920.0f},       // ... or by height
        {1920, 1080, 0.0f, 1920.0f / 1080.0f},       // landscape by width
        {1920, 1080, 1.0f, 1080.0f / 1920.0f},
        {1920, 1080, 0.5f, 1.0f},                    // the geometric mean: 1.778 and 0.5625 meet at 1
        {720, 1920, 0.5f, std::sqrt(720.0f / 1080.0f)},
    };
    for (const auto& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
    }
    scaler.screenMatchMode = ScreenMatchMode::Expand;
    EXPECT_NEAR(scaler.ScaleFor(1920, 1080), 1080.0f / 1920.0f, 1e-5f);
    scaler.screenMatchMode = ScreenMatchMode::Shrink;
    EXPECT_NEAR(scaler.ScaleFor(1920, 1080), 1920.0f / 1080.0f, 1e-5f);
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    EXPECT_EQ(scaler.ScaleFor(1920, 1080), 2.0f);
}

TEST(CanvasScaler, RootCanvasCoversTheScreenInReferenceUnits) {
    testing::HarnessOptions options;
    options.width = 720;
    options.height = 1560;
    testing::Harness h(options);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0;
    h.Step();
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-5f);
    auto* rt = dynamic_cast<RectTransform*>(canvas->transform());
    EXPECT_NEAR(rt->rect().width, 1080, 0.01f);
    EXPECT_NEAR(rt->rect().height, 1560 * 1080.0f / 720.0f, 0.01f);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(720, 1560, 0));
    // A child stretched over the canvas covers the screen whatever its size.
    auto* full = MakeRect("full", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    full->GetWorldCorners(corners);
    EXPECT_EQ(corners[2], Vector3(720, 1560, 0));
    // The screen turns: the canvas follows on the next frame.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    h.Step();
    full->GetWorldCorners(corners);
    EXPECT_EQ(corners[2], Vector3(1560, 720, 0));
    Screen::SetOrientation(ScreenOrientation::Portrait);
}

}  // namespace
}  // namespace engine
