// Turned, scaled and flipped sprites take SDL's copy-and-turn path and land on the pixels the same quad
// covers when drawn as two triangles.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshots.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

constexpr int kCell = 128;
constexpr Color32 kBack{60, 60, 60, 255};

// 40 x 24 pixels: four quadrants of different colours and a white stripe along the top, so a wrong turn or
// flip moves most of the picture.
std::shared_ptr<Texture> Quadrants(FilterMode filter) {
    auto t = Texture::Create(40, 24);
    t->SetFilterMode(filter);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            Color32 c = x < 20 ? (y < 12 ? Color32{220, 40, 40, 255} : Color32{40, 200, 40, 255})
                               : (y < 12 ? Color32{40, 60, 220, 255} : Color32{230, 200, 30, 255});
            if (y >= 21) c = {255, 255, 255, 255};
            t->SetPixel32(x, y, c);
        }
    t->Apply();
    return t;
}

struct Case {
    const char* what;
    float angle;  // degrees, counter-clockwise
    Vector2 scale;
    bool flipX, flipY;
    Vector2 pivot;
    FilterMode filter = FilterMode::Point;
};

// The quad the sprite should cover, worked out here from the case: corners about the pivot, scaled, turned.
void Triangles(Renderer& renderer, const Texture& texture, const Case& c, Vector2 at) {
    const float w = float(texture.width()), h = float(texture.height());
    const float a = c.angle * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    auto corner = [&](float x, float y) {
        x = (x - c.pivot.x) * w * c.scale.x, y = (y - c.pivot.y) * h * c.scale.y;
        return Vector2{at.x + x * cs - y * sn, at.y + x * sn + y * cs};
    };
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (c.flipX) std::swap(u0, u1);
    if (c.flipY) std::swap(v0, v1);
    const Color32 white{255, 255, 255, 255};
    const RenderVertex v[4] = {{corner(0, 0), white, {u0, v0}},
                               {corner(0, 1), white, {u0, v1}},
                               {corner(1, 1), white, {u1, v1}},
                               {corner(1, 0), white, {u1, v0}}};
    // A fan about the centre: four triangles that neither the renderer nor SDL take for a rectangle.
    const RenderVertex centre{(v[0].position + v[2].position) * 0.5f, white, {0.5f, 0.5f}};
    const RenderVertex fan[5] = {v[0], v[1], v[2], v[3], centre};
    const std::uint32_t indices[] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    renderer.DrawMesh(&texture, fan, indices);
}

int Difference(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(TurnedSprite, MatchesTheTrianglePath) {
    const Case cases[] = {
        {"30 degrees", 30, {1, 1}, false, false, {0.5f, 0.5f}},
        {"quarter turn", 90, {1, 1}, false, false, {0.5f, 0.5f}},
        {"half turn", 180, {1, 1}, false, false, {0.5f, 0.5f}},
        {"-75 degrees, scaled up", -75, {1.6f, 1.6f}, false, false, {0.5f, 0.5f}},
        {"non-uniform scale", 20, {2.0f, 0.7f}, false, false, {0.5f, 0.5f}},
        {"flip x", 40, {1, 1}, true, false, {0.5f, 0.5f}},
        {"flip y", 130, {1, 1}, false, true, {0.5f, 0.5f}},
        {"flip both", 250, {1.2f, 0.9f}, true, true, {0.5f, 0.5f}},
        {"flip x, no turn", 0, {1, 1}, true, false, {0.5f, 0.5f}},
        {"pivot bottom-left", 60, {1, 1}, false, false, {0, 0}},
        {"pivot off centre", -140, {1.3f, 1.0f}, true, false, {1.0f, 0.25f}},
        {"negative scale", 15, {-1.0f, 1.0f}, false, false, {0.2f, 0.8f}},
        {"bilinear", 35, {1.5f, 1.5f}, false, false, {0.5f, 0.5f}, FilterMode::Bilinear},
    };
    const int count = int(std::size(cases));
    testing::HarnessOptions options;
    options.width = 2 * kCell;
    options.height = count * kCell;
    testing::Harness h(options);
    Display& display = *h.engine().GetModule<DisplayModule>()->display();
    Renderer renderer(display);
    renderer.Clear(Color(60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1));

    const auto point = Quadrants(FilterMode::Point), bilinear = Quadrants(FilterMode::Bilinear);
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    for (int i = 0; i < count; ++i) {
        const Case& c = cases[i];
        const auto& texture = c.filter == FilterMode::Point ? point : bilinear;
        // One world unit a pixel; no camera, so the world is the screen.
        sprite->SetSprite(Sprite::Create(texture, {0, 0, 40, 24}, c.pivot, 1.0f));
        sprite->SetFlipX(c.flipX);
        sprite->SetFlipY(c.flipY);
        const float y = float((count - 1 - i) * kCell);
        // Off the pixel grid, so rounding shows.
        sprite->transform()->SetPosition({kCell * 0.5f + 0.3f, y + kCell * 0.5f + 0.6f, 0});
        sprite->transform()->SetLocalEulerAngles({0, 0, c.angle});
        sprite->transform()->SetLocalScale({c.scale.x, c.scale.y, 1});
        renderer.ResetStats();
        sprite->Draw(renderer, nullptr);
        EXPECT_EQ(renderer.stats().turnedCopies, 1) << c.what;
        EXPECT_EQ(renderer.stats().geometryBatches, 0) << c.what;
        Triangles(renderer, *texture, c, {kCell * 1.5f + 0.3f, y + kCell * 0.5f + 0.6f});

        const auto fast = display.ReadPixels(0, int(y), kCell, kCell);
        const auto slow = display.ReadPixels(kCell, int(y), kCell, kCell);
        // Each pixel of one picture finds its colour within a pixel of the same place in the other. The paths
        // round to whole pixels differently (thin stripes may part by a pixel and a bit); a wrong turn, flip or
        // place moves whole stripes and quadrants.
        auto strays = [](const std::vector<Color32>& a, const std::vector<Color32>& b) {
            int n = 0;
            for (int py = 1; py + 1 < kCell; ++py)
                for (int px = 1; px + 1 < kCell; ++px) {
                    // Between the darkest and the brightest neighbours in each channel (filtering blends them).
                    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const Color32 q = b[(py + dy) * kCell + px + dx];
                            const int ch[3] = {q.r, q.g, q.b};
                            for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], ch[k]), hi[k] = std::max(hi[k], ch[k]);
                        }
                    const Color32 p = a[py * kCell + px];
                    const int ch[3] = {p.r, p.g, p.b};
                    bool stray = false;
                    for (int k = 0; k < 3; ++k) stray = stray || ch[k] < lo[k] - 40 || ch[k] > hi[k] + 40;
                    n += stray;
                }
            return n;
        };
        int covered = 0;
        for (Color32 p : slow) covered += Difference(p, kBack) > 0;
        const float area = 40 * 24 * std::fabs(c.scale.x * c.scale.y);
        EXPECT_NEAR(covered, area, 0.1f * area) << c.what;
        EXPECT_LT(strays(fast, slow), 0.05f * area) << c.what;
        EXPECT_LT(strays(slow, fast), 0.05f * area) << c.what;
    }
    const auto shot = engine::testing::ScreenshotDir() / "turned_sprites.png";
    EXPECT_TRUE(display.SavePng(shot.string()));
    std::printf("screenshot: %s\n", shot.c_str());
}

// The software renderer places turned pictures on whole pixels: over a sweep of angles, with and without
// filtering and flips, the picture's centre lands within rounding of where the quad's centre is.
TEST(TurnedSprite, LandsWithinRoundingOfItsPlace) {
    HeadlessDisplay screen(128, 128);
    Renderer renderer(*screen.display);
    for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
        auto texture = Texture::Create(40, 24);
        texture->SetFilterMode(filter);
        texture->Fill({255, 255, 255, 255});
        texture->Apply();
        for (bool flip : {false, true}) {
            double sum = 0, worst = 0;
            int n = 0;
            for (float angle = 3.7f; angle < 360; angle += 7.3f, ++n) {
                renderer.Clear(Color::black());
                const Vector2 at{64.3f, 64.6f};
                const float a = angle * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
                auto corner = [&](float x, float y) { return Vector2{at.x + x * cs - y * sn, at.y + x * sn + y * cs}; };
                const float u0 = flip ? 1.0f : 0.0f, u1 = 1.0f - u0;
                const Color32 white{255, 255, 255, 255};
                const RenderVertex v[4] = {{corner(-20, -12), white, {u0, 0}},
                                           {corner(-20, 12), white, {u0, 1}},
                                           {corner(20, 12), white, {u1, 1}},
                                           {corner(20, -12), white, {u1, 0}}};
                const std::uint32_t quad[] = {0, 1, 2, 2, 3, 0};
                renderer.DrawMesh(texture.get(), v, quad);
                // The centre of what was drawn, weighted by coverage.
                const auto pixels = screen.display->ReadPixels(0, 0, 128, 128);
                double x = 0, y = 0, weight = 0;
                for (int py = 0; py < 128; ++py)
                    for (int px = 0; px < 128; ++px) {
                        const double w = pixels[py * 128 + px].r;
                        x += w * (px + 0.5), y += w * (py + 0.5), weight += w;
                    }
                const double miss = std::hypot(x / weight - at.x, y / weight - at.y);
                sum += miss;
                worst = std::max(worst, miss);
            }
            const char* what = filter == FilterMode::Point ? (flip ? "point, flipped" : "point")
                                                           : (flip ? "bilinear, flipped" : "bilinear");
            EXPECT_EQ(renderer.stats().turnedCopies, n) << what;
            renderer.ResetStats();
            EXPECT_LT(sum / n, 0.6) << what;
            EXPECT_LT(worst, 1.0) << what;
        }
    }
}

// One quad turned about its centre (degrees counter-clockwise), w x h pixels, the whole texture, tinted.
void DrawTurned(Renderer& renderer, const Texture& texture, Vector2 at, float w, float h, float degrees, Color32 tint) {
    const float a = degrees * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    auto corner = [&](float x, float y) { return Vector2{at.x + x * cs - y * sn, at.y + x * sn + y * cs}; };
    const RenderVertex v[4] = {{corner(-w / 2, -h / 2), tint, {0, 0}},
                               {corner(-w / 2, h / 2), tint, {0, 1}},
                               {corner(w / 2, h / 2), tint, {1, 1}},
                               {corner(w / 2, -h / 2), tint, {1, 0}}};
    const std::uint32_t quad[] = {0, 1, 2, 2, 3, 0};
    renderer.DrawMesh(&texture, v, quad);
}

// A turn drawn again is kept and then copied: the copy shows what turning it afresh shows (tinted, over a
// background, filtered or not), a step holds a range of angles, a turn that changes size every frame is
// never kept, and new pixels in the texture are never hidden by an old copy.
TEST(TurnedCopies, KeptTurnsDrawWhatAFreshTurnDraws) {
    HeadlessDisplay screen(160, 96);
    Renderer renderer(*screen.display);
    auto point = Quadrants(FilterMode::Point), bilinear = Quadrants(FilterMode::Bilinear);
    auto frame = [&](float degrees, float width) {
        renderer.BeginFrame();
        renderer.Clear(Color(0.2f, 0.3f, 0.4f, 1));
        DrawTurned(renderer, *bilinear, {48.3f, 48.6f}, width, 40, degrees, {255, 200, 120, 210});
        DrawTurned(renderer, *point, {120.5f, 40.2f}, 50, 30, -degrees - 20, {255, 255, 255, 255});
        renderer.EndFrame();
        return screen.Read(Rect(0, 0, 160, 96));
    };
    const auto fresh = frame(33.2f, 60);
    EXPECT_EQ(renderer.turnedCopies().keptCopies(), 0u);
    frame(33.2f, 60);
    EXPECT_EQ(renderer.turnedCopies().keptCopies(), 2u);
    EXPECT_EQ(frame(33.2f, 60), fresh);
    // Within the same step: the same copies, the same pixels.
    EXPECT_EQ(frame(33.4f, 60), fresh);
    EXPECT_EQ(renderer.turnedCopies().keptCopies(), 2u);
    EXPECT_NE(frame(34.0f, 60), fresh);

    // Narrowing every frame (a flip): the turned width follows, nothing is kept for it.
    const std::size_t before = renderer.turnedCopies().keptCopies();
    for (int i = 1; i < 8; ++i) {
        const auto pixels = frame(34.0f, float(60 - 6 * i));
        const int w = 60 - 6 * i;
        int covered = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 90; ++x) covered += pixels[y * 160 + x] != pixels[0];
        // Filtering softens a ring of pixels round the edge.
        EXPECT_NEAR(covered, w * 40, 2.5 * (w + 40)) << w;
    }
    // Only the other picture, holding its turn, is kept now.
    EXPECT_EQ(renderer.turnedCopies().keptCopies(), before + 1);

    // New pixels: what shows follows them at once.
    const auto kept = frame(34.0f, 60);
    bilinear->Fill({30, 230, 60, 255});
    bilinear->Apply();
    const auto repainted = frame(34.0f, 60);
    EXPECT_NE(repainted, kept);
    const Color32 middle = repainted[48 * 160 + 48];
    EXPECT_GT(middle.g, middle.r + 80);
    EXPECT_GT(middle.g, middle.b + 80);
}

// A turning picture keeps one copy per step it came back to lately, within the pixel budget, and drops the
// copies it stopped showing.
TEST(TurnedCopies, KeptPixelsStayWithinTheBudget) {
    HeadlessDisplay screen(1024, 1024);
    Renderer renderer(*screen.display);
    auto texture = Quadrants(FilterMode::Bilinear);
    std::size_t most = 0;
    // Each angle twice: a turn is kept once it comes back.
    for (int i = 0; i < 48; ++i) {
        renderer.BeginFrame();
        DrawTurned(renderer, *texture, {512, 512}, 900, 900, float(i / 2 * 5), {255, 255, 255, 255});
        renderer.EndFrame();
        most = std::max(most, renderer.turnedCopies().keptPixels());
    }
    EXPECT_GT(renderer.turnedCopies().keptCopies(), 1u);
    EXPECT_LE(most, TurnedCopyCache::kPixelBudget);
    for (int i = 0; i < TurnedCopyCache::kKeepFrames + 2; ++i) {
        renderer.BeginFrame();
        renderer.EndFrame();
    }
    EXPECT_EQ(renderer.turnedCopies().keptCopies(), 0u);
    EXPECT_EQ(renderer.turnedCopies().keptPixels(), 0u);
}

}  // namespace
}  // namespace engine
