// The texture painter: circle offsets, planned stamps, stamps and strokes against the brush pixels inside the
// texture on every edge and corner, the pointer-to-pixel mapping through the image rectangle, and both input
// modes.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "core/entry/SingletonRegistry.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"
#include "ui/painter/DrawTextureBase.h"
#include "ui/window/UIManager.h"
#include "ui/painter/ZinDrawImg.h"

namespace {

using engine::Vector2;
using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// Checks brush painting at two levels: directly on a DrawTextureBase, and through a ZinDrawImg
// that receives pointer positions. The helpers build the set of pixels a stamp should colour,
// clipped to the texture, and the tests compare it with the pixels whose alpha is no longer zero,
// so both missing and stray ink fail. Strokes are checked against the painter's own segment plan,
// which the first test pins to fixed numbers. The surface tests put an image on a canvas and send
// it drag events or mouse input. The fixture rebuilds the harness and clears the singletons around
// each test.
class PainterTest : public ::testing::Test {
protected:
    PainterTest() {
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>(engine::testing::HarnessOptions{.width = 540, .height = 960});
    }
    ~PainterTest() override {
        // The harness must go explicitly here: members are destroyed after the destructor body, so
        // without this line it would still be alive when the registry is reset, and its teardown
        // would run without the singletons it started with.
        harness.reset();
        SingletonRegistry::ResetForTests();
    }

    DrawTextureBase* MakePainter(int w, int h, int radius, bool circle) {
        auto* p = engine::GameObject::Create("painter")->AddComponent<DrawTextureBase>();
        p->SetTexture(engine::Texture::Create(w, h));
        // The shape is set before the radius, so that SetRadius already knows which brush it
        // prepares. The flag is written directly here, whereas SetAllCircle is the call that
        // changes an existing brush.
        p->isAllCircle = circle;
        p->SetRadius(radius);
        return p;
    }
    // Any nonzero alpha counts as ink, whatever the colour. The texture therefore has to start
    // with zero alpha, and a cleaned texture, white with alpha 0, reads as unpainted.
    static PixelSet Painted(const engine::Texture& t) {
        PixelSet out;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.GetPixel32(x, y).a != 0) out.insert({x, y});
        return out;
    }
    // The brush pixels of a circle stamp at (cx, cy) that lie inside a w x h texture.
    static void Circle(PixelSet& out, int cx, int cy, int r, int w, int h) {
        // The ranges are half open, so a stamp reaches r pixels to the left and down but only r -
        // 1 to the right and up. With r = 6 at x = -5, only i = 5 lands inside, in column 0, where
        // 25 + j * j <= 36 leaves j from -3 to 3: seven pixels.
        for (int i = -r; i < r; ++i)
            for (int j = -r; j < r; ++j)
                if (i * i + j * j <= r * r && cx + i >= 0 && cx + i < w && cy + j >= 0 && cy + j < h)
                    out.insert({cx + i, cy + j});
    }
    // Covers 2r by 2r pixels with the same half-open reach as the circle, so the circle of equal
    // radius and centre is a subset of it.
    static void Square(PixelSet& out, int cx, int cy, int r, int w, int h) {
        for (int x = cx - r; x < cx + r; ++x)
            for (int y = cy - r; y < cy + r; ++y)
                if (x >= 0 && x < w && y >= 0 && y < h) out.insert({x, y});
    }

    std::unique_ptr<engine::testing::Harness> harness;
};

TEST_F(PainterTest, CircleOffsetsAndPlannedStamps) {
    DrawTextureBase* p = MakePainter(8, 8, 1, true);
    using LW = DrawTextureBase::LightWeigthV2;
    // Offsets are stored shifted by +r, so they start at 0. For r = 1 the candidates are -1 and 0
    // on each axis; (-1, -1) fails because 2 > 1, and the other three become (0, 1), (1, 0) and
    // (1, 1).
    EXPECT_EQ(p->dtd.curcolorPos, (std::vector<LW>{{0, 1}, {1, 0}, {1, 1}}));
    p->SetRadius(2);
    // Of the 4 x 4 candidates from -2 to 1, five have a squared distance above 4: (-2, -2), (-2,
    // -1), (-2, 1), (-1, -2) and (1, -2). That leaves 11.
    EXPECT_EQ(p->dtd.curcolorPos.size(), 11u);
    p->SetRadius(20);
    EXPECT_EQ(p->dtd.curcolorPos.size(), 1255u);
    EXPECT_EQ(p->dtd.sizeRect, 40);
    p->SetRadius(0);
    EXPECT_TRUE(p->dtd.curcolorPos.empty());
    p->SetRadius(20);

    struct Case {
        float length;
        std::vector<float> along;  // the planned stamps' distances from the start
    };
    // In these cases the last stamp lies two steps before the end: length 3 in steps of 0.5 stops
    // at 2, and length 100 in steps of 20 stops at 60. Length 0.8 is shorter than two steps of
    // 0.5, so it plans nothing, not even a stamp at the start.
    const Case cases[] = {
        {0.8f, {}},
        {3.0f, {0, 0.5f, 1.0f, 1.5f, 2.0f}},
        {20.0f, {0, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f,
                 8.5f, 9.0f, 9.5f, 10.0f, 10.5f, 11.0f, 11.5f, 12.0f, 12.5f, 13.0f, 13.5f, 14.0f, 14.5f, 15.0f,
                 15.5f, 16.0f, 16.5f, 17.0f, 17.5f, 18.0f, 18.5f, 19.0f}},
        {100.0f, {0, 20, 40, 60}},
    };
    // Along an axis, so the distances in the stop test are exact.
    const Vector2 dir{0, -1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // The longest segment ends at y = -90, far outside the 8 x 8 texture, yet its stamps are
        // all expected: planning does not clip. The results are offsets from the start, not
        // positions.
        const auto& plan = p->PlanSegment({10, 10}, Vector2{10, 10} + dir * c.length);
        // Fatal on purpose, because the loop below indexes c.along with the plan's size.
        ASSERT_EQ(plan.size(), c.along.size());
        for (std::size_t k = 0; k < plan.size(); ++k) {
            EXPECT_NEAR(plan[k].x, dir.x * c.along[k], 1e-3f);
            EXPECT_NEAR(plan[k].y, dir.y * c.along[k], 1e-3f);
        }
    }
}

TEST_F(PainterTest, CircleStampsOnEveryEdgeAndCornerColourExactlyTheBrushInside) {
    const int w = 64, h = 48, r = 6;
    // Besides edges and corners, the list holds centres outside the texture. (-5, 20) still
    // reaches column 0, while (-6, -6) and (70, 60) reach nothing: -6 + 5 is -1, and 70 - 6 is 64,
    // one past the last column.
    const Pixel points[] = {{0, 0}, {63, 0}, {0, 47}, {63, 47}, {32, 0}, {32, 47}, {0, 20}, {63, 20},
                            {-5, 20}, {68, 20}, {32, -4}, {32, 51}, {-6, -6}, {70, 60}, {5, 5}};
    for (auto [x, y] : points) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        // A new painter and texture for each point, so ink from one stamp cannot hide a gap in the
        // next.
        DrawTextureBase* p = MakePainter(w, h, r, true);
        p->drawCurTexture({static_cast<float>(x), static_cast<float>(y)});
        PixelSet expected;
        Circle(expected, x, y, r, w, h);
        EXPECT_EQ(Painted(*p->texture), expected);
        engine::Destroy(p->gameObject());
    }
}

TEST_F(PainterTest, StrokesAcrossTheEdgesPaintTheirStampsClipped) {
    const int w = 64, h = 48, r = 5;
    struct Case {
        Pixel from;
        Vector2 to;
    };
    const Case cases[] = {
        {{50, 20}, {90, 24}},    // out through the right edge
        {{90, 10}, {40, 10}},    // in from the right, going left
        {{10, 40}, {-30, 60}},   // out through the top-left corner
        {{60, 5}, {62, -30}},    // down through the bottom edge
        {{-20, -20}, {-5, -8}},  // wholly outside: nothing, the previous point stays
    };
    for (bool circle : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (circle ? "circle " : "square ") << c.from.first << ", "
                                            << c.from.second << " -> " << c.to.x << ", " << c.to.y);
            DrawTextureBase* p = MakePainter(w, h, r, circle);
            p->proFillRadius = 4;
            p->SetPrevPos({static_cast<float>(c.from.first), static_cast<float>(c.from.second)});
            Vector2 start = p->prevPos.ToV2();
            // Planned before draw runs and from the same start, because draw moves prevPos and a
            // plan made afterwards would describe another segment.
            std::vector<Vector2> plan = p->PlanSegment(start, c.to);
            p->draw(c.to, true);
            PixelSet expected;
            for (const auto& o : plan) {
                // The offset is truncated before it is added to the start, which rounds toward the
                // start in every direction. From x = 10, an offset of -3.7 gives 7; truncating the
                // sum 6.3 would give 6 and shift the expected stamp by a pixel.
                int cx = c.from.first + static_cast<int>(o.x), cy = c.from.second + static_cast<int>(o.y);
                if (circle) {
                    Circle(expected, cx, cy, r, w, h);
                } else {
                    Square(expected, cx, cy, r, w, h);
                }
            }
            EXPECT_EQ(Painted(*p->texture), expected);
            // True just for the last case, the one stroke with both ends left of the texture. Its
            // stamps reach at most x = -5 + 4 = -1, so nothing is painted and prevPos keeps the
            // old start instead of moving to the end.
            bool outside = c.from.first < 0 && c.to.x < 0;
            Vector2 expectedPrev = outside ? start : Vector2{std::trunc(c.to.x), std::trunc(c.to.y)};
            EXPECT_EQ(p->prevPos.ToV2(), expectedPrev);
            engine::Destroy(p->gameObject());
        }
    }
}

TEST_F(PainterTest, SquareBlocksClipAndACircleBrushKeepsAnOldSquare) {
    const int w = 40, h = 30, r = 4;
    DrawTextureBase* p = MakePainter(w, h, r, false);
    p->isPro = false;
    for (Pixel at : {Pixel{0, 0}, Pixel{39, 29}, Pixel{-3, 15}, Pixel{20, 31}}) {
        // With false as the second argument each call stamps on its own; a stroke joining the four
        // points would leave ink between the expected squares.
        p->draw({static_cast<float>(at.first), static_cast<float>(at.second)}, false);
    }
    PixelSet expected;
    // Clipping leaves narrow strips at the outer points: (-3, 15) covers x from -7 to 0, so only
    // column 0 remains, and (20, 31) keeps rows 27 to 29.
    for (Pixel at : {Pixel{0, 0}, Pixel{39, 29}, Pixel{-3, 15}, Pixel{20, 31}}) Square(expected, at.first, at.second, r, w, h);
    EXPECT_EQ(Painted(*p->texture), expected);

    // Turned into a circle brush, a plain stamp writes the circle and the square left from before.
    p->texture->Fill({0, 0, 0, 0});
    p->SetAllCircle(true);
    p->draw({20, 15}, false);
    expected.clear();
    // The square alone is the full expectation, since the circle lies within it. Its corner at
    // (-4, -4) from the centre shows the difference: 32 > 16, so a pure circle stamp would leave
    // that pixel clear.
    Square(expected, 20, 15, r, w, h);
    EXPECT_EQ(Painted(*p->texture), expected);
}

TEST_F(PainterTest, CleanAndApply) {
    DrawTextureBase* p = MakePainter(16, 16, 3, true);
    int applied = 0;
    p->OnApply = [&] { ++applied; };
    p->drawCurTexture({8, 8});
    // Read after the stamp, so the later comparison proves that Clean itself raises the version.
    // Neither the stamp nor Clean calls OnApply; the count stays 0 until Apply.
    auto version = p->texture->version();
    p->Clean();
    EXPECT_EQ(applied, 0);
    EXPECT_GT(p->texture->version(), version);
    for (const auto& c : p->texture->GetPixels32()) EXPECT_EQ(c, (engine::Color32{255, 255, 255, 0}));
    p->Apply();
    EXPECT_EQ(applied, 1);
    std::shared_ptr<engine::Texture> changed;
    p->OnChangeTex = [&](const std::shared_ptr<engine::Texture>& t) { changed = t; };
    p->ReSetTextureWH(20, 10);
    EXPECT_EQ(changed, p->texture);
    EXPECT_EQ(p->width, 20);
    EXPECT_EQ(p->height, 10);
}

// A raw image of 200 x 100 on a 540 x 960 overlay canvas, at (100, 300) from the bottom-left.
class SurfaceTest : public PainterTest {
protected:
    // With both anchors and the pivot at (0, 0), the size delta is the rectangle's size and the
    // anchored position is its bottom-left corner. On a 200 x 100 texture a screen point therefore
    // maps to a pixel by subtracting (100, 300).
    ZinDrawImg* MakeSurface(bool uiEvents, std::shared_ptr<engine::Texture> texture, Vector2 size = {200, 100}) {
        engine::GameObject* canvas = engine::GameObject::Create("canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* go = engine::GameObject::Create("board", canvas->transform());
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({100, 300});
        auto* image = go->AddComponent<engine::RawImage>();
        if (texture) image->SetTexture(texture);
        auto* surface = go->AddComponent<ZinDrawImg>();
        surface->img = image;
        surface->isUIEventMode = uiEvents;
        surface->isAllCircle = true;
        // Init comes after the image, the input mode and the shape are set, because it works from
        // them: it needs img, takes over its texture or creates one, and in checker mode leaves a
        // dragChecker behind.
        surface->Init();
        surface->SetRadius(3);
        return surface;
    }
    static engine::PointerEventData At(Vector2 screen) {
        engine::PointerEventData e;
        e.position = screen;
        return e;
    }
};

TEST_F(SurfaceTest, PointerMapsThroughTheImageRectangle) {
    // A texture of another size than the rectangle: 400 x 400 shown on 200 x 100.
    ZinDrawImg* s = MakeSurface(true, engine::Texture::Create(400, 400));
    EXPECT_EQ(s->width, 400);
    Vector2 px;
    struct Case {
        Vector2 screen;
        bool inside;
        Vector2 pixel;
    };
    // One screen pixel is 2 texture pixels across and 4 up, so (200, 350) gives (100 * 2, 50 * 4)
    // = (200, 200) and (299.9, 399.9) gives 399.6 on both axes, cut to 399. The right edge itself,
    // x = 300, maps to 400 and is already outside. The pixel is written even when the answer is
    // false.
    const Case cases[] = {
        {{100, 300}, true, {0, 0}},   {{200, 350}, true, {200, 200}}, {{299.9f, 399.9f}, true, {399, 399}},
        {{300, 350}, false, {400, 200}}, {{99, 350}, false, {-2, 200}}, {{150, 299}, false, {100, -4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen);
        EXPECT_EQ(s->isCanDraw(c.screen, px), c.inside);
        EXPECT_EQ(px, c.pixel);
    }
    // A texture made by Init takes the rectangle's size and reports it.
    ZinDrawImg* made = MakeSurface(true, nullptr, {120, 80});
    ASSERT_TRUE(made->texture);
    EXPECT_EQ(made->width, 120);
    EXPECT_EQ(made->height, 80);
    EXPECT_EQ(made->img->texture(), made->texture);
}

TEST_F(SurfaceTest, UiEventStrokesDrawOnlyInsideAndNotWhileStopped) {
    auto tex = engine::Texture::Create(200, 100);
    ZinDrawImg* s = MakeSurface(true, tex);
    int applied = 0;
    s->OnApply = [&] { ++applied; };
    s->StopDraw();
    auto e = At({150, 350});
    s->OnBeginDrag(e);
    EXPECT_FALSE(s->isFromBegin);
    EXPECT_TRUE(Painted(*tex).empty());
    s->StartDraw();
    s->OnBeginDrag(e);  // what the tracing controller does to begin a stroke on the letter's path
    EXPECT_TRUE(s->isFromBegin);
    EXPECT_EQ(s->prevPos.ToV2(), Vector2(50, 50));
    // One apply covers both attempts: the begin refused while stopped added none, and the accepted
    // one applied at once, before any drag.
    EXPECT_EQ(applied, 1);
    // Screen x minus 100 is the pixel, so the stroke visits 60, 70 and 80 and ends at 90. Had 320
    // been drawn, ink would run on toward pixel 220 and break the bound of 93 below.
    for (float x : {160.0f, 170.0f, 320.0f, 180.0f}) {  // 320 lies past the right edge: skipped
        auto step = At({x, 350});
        s->OnDrag(step);
    }
    auto end = At({190, 350});
    s->OnEndDrag(end);
    EXPECT_FALSE(s->isFromBegin);
    PixelSet painted = Painted(*tex);
    ASSERT_FALSE(painted.empty());
    // Ink along row 50 from x 47 (the first stamp's left edge) to 92, and no other rows but the brush's.
    for (auto [x, y] : painted) {
        EXPECT_GE(y, 47);
        EXPECT_LE(y, 53);
        EXPECT_GE(x, 47);
        EXPECT_LT(x, 93);
    }
    EXPECT_TRUE(painted.count({90, 50}));
    EXPECT_TRUE(painted.count({70, 50}));
}

TEST_F(SurfaceTest, CheckerModeDrawsEveryThirdStepOfTwoPixels) {
    auto tex = engine::Texture::Create(200, 100);
    // 1:1 between screen and texture pixels, so pointer steps of 2 screen pixels are 2 texture pixels.
    ZinDrawImg* s = MakeSurface(false, tex);
    ASSERT_TRUE(s->dragChecker);
    EXPECT_FALSE(s->dragChecker->isCanCheck);
    EXPECT_FALSE(s->dragChecker->CheckDownLogic());
    s->StartDraw();
    int applied = 0;
    s->OnApply = [&] { ++applied; };
    using engine::Input;
    // The pointer is moved into place a frame before the press. The move must not draw, which the
    // count of exactly one apply after the press confirms.
    Input::PushMouse(Input::PointerAction::Move, {150, 350});
    harness->Step();
    Input::PushMouse(Input::PointerAction::Down, {150, 350});
    harness->Step();
    ASSERT_TRUE(s->dragChecker->isDown);  // the press came through the image's press relay
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(s->prevPos.ToV2(), Vector2(50, 50));
    // The press has already drawn, so the travelled distance is set to zero to make the count of
    // steps start cleanly at step 1.
    s->curDrawDistance = 0;
    std::vector<int> drawnAt;
    const Vector2 around[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
    for (int step = 1; step <= 9; ++step) {
        // Each step stands 2 texture pixels from the last drawn point.
        Vector2 pixel = s->prevPos.ToV2() + around[step % 4];
        int before = applied;
        // Adding (100, 300) turns the pixel back into a screen position. From (50, 50), step 1
        // goes to (50, 52), step 2 to (48, 50) and step 3 to (50, 48); the changing direction
        // makes the pointer really move on each frame.
        Input::PushMouse(Input::PointerAction::Move, pixel + Vector2{100, 300});
        harness->Step();
        if (applied != before) drawnAt.push_back(step);
    }
    // The even spacing shows that the count starts again after each draw, rather than drawing on
    // every step once the distance is first reached.
    EXPECT_EQ(drawnAt, (std::vector<int>{3, 6, 9}));
    Input::PushMouse(Input::PointerAction::Up, s->prevPos.ToV2() + Vector2{102, 300});
    harness->Step();
    EXPECT_FALSE(s->dragChecker->isDown);
    s->StopDraw();
    EXPECT_FALSE(s->dragChecker->isCanCheck);
}

TEST_F(SurfaceTest, InitWithoutAnImageLogs) {
    // Capturing starts before Init, so that its error is recorded. Without an image Init reports
    // and returns with no texture made.
    engine::testing::LogCapture log;
    auto* s = engine::GameObject::Create("x")->AddComponent<ZinDrawImg>();
    s->Init();
    EXPECT_TRUE(log.HasError("img == null"));
    EXPECT_FALSE(s->texture);
}

}  // namespace
