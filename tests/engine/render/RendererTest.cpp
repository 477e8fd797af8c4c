#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
protected:
    RendererTest() : screen(64, 64), renderer(*screen.display) {
        texture = Texture::Create(4, 4);
        texture->SetFilterMode(FilterMode::Point);
        texture->Fill({200, 40, 40, 255});
        texture->Apply();
        renderer.Clear(Color::black());
        renderer.ResetStats();
    }
    Color32 At(int x, int y) const { return screen.display->ReadPixels(x, y, 1, 1)[0]; }

    HeadlessDisplay screen;
    Renderer renderer;
    std::shared_ptr<Texture> texture;
};

RenderVertex V(float x, float y, float u, float v, Color32 c = {255, 255, 255, 255}) {
    return {{x, y}, c, {u, v}};
}

// Which path a quad takes: the copy path for axis-aligned, unflipped, single-colour quads; the turned copy
// for a lone quad that is a turned, scaled or flipped rectangle; triangles for the rest.
TEST_F(RendererTest, QuadsTakeTheCopyPathOnlyWhenPlain) {
    const std::uint32_t quad[] = {0, 1, 2, 2, 3, 0};
    enum Path { Copy, Turned, Triangles, Nothing };
    struct Case {
        const char* what;
        RenderVertex v[4];
        Path path;
    };
    const Case cases[] = {
        {"plain BL TL TR BR", {V(0, 0, 0, 0), V(0, 8, 0, 1), V(8, 8, 1, 1), V(8, 0, 1, 0)}, Copy},
        {"other winding", {V(8, 8, 1, 1), V(8, 0, 1, 0), V(0, 0, 0, 0), V(0, 8, 0, 1)}, Copy},
        {"part of the texture",
         {V(0, 0, 0.25f, 0), V(0, 8, 0.25f, 0.5f), V(8, 8, 0.75f, 0.5f), V(8, 0, 0.75f, 0)},
         Copy},
        {"rotated", {V(4, 0, 0, 0), V(0, 4, 0, 1), V(4, 8, 1, 1), V(8, 4, 1, 0)}, Turned},
        {"rotated, uv across", {V(4, 0, 0, 0), V(0, 4, 1, 0), V(4, 8, 1, 1), V(8, 4, 0, 1)}, Turned},
        {"rotated, stretched", {V(6, 0, 0, 0), V(0, 6, 0, 1), V(2, 8, 1, 1), V(8, 2, 1, 0)}, Turned},
        {"flipped", {V(0, 0, 1, 0), V(0, 8, 1, 1), V(8, 8, 0, 1), V(8, 0, 0, 0)}, Turned},
        // The screen is 64 pixels: only the corner of a big picture that shows is turned.
        {"rotated, mostly off the screen",
         {V(0, -120, 0, 0), V(-120, 0, 0, 1), V(0, 120, 1, 1), V(120, 0, 1, 0)},
         Turned},
        {"rotated, off the screen",
         {V(100, 90, 0, 0), V(90, 100, 0, 1), V(100, 110, 1, 1), V(110, 100, 1, 0)},
         Nothing},
        {"skewed", {V(0, 0, 0, 0), V(2, 8, 0, 1), V(10, 8, 1, 1), V(8, 0, 1, 0)}, Triangles},
        {"rotated, skewed uv", {V(4, 0, 0, 0), V(0, 4, 0.2f, 1), V(4, 8, 1, 1), V(8, 4, 0.8f, 0)}, Triangles},
        {"rotated, repeating uv", {V(4, 0, 0, 0), V(0, 4, 0, 2), V(4, 8, 2, 2), V(8, 4, 2, 0)}, Triangles},
        {"repeating uv", {V(0, 0, 0, 0), V(0, 8, 0, 2), V(8, 8, 2, 2), V(8, 0, 2, 0)}, Triangles},
        {"two colours", {V(0, 0, 0, 0, {255, 0, 0, 255}), V(0, 8, 0, 1), V(8, 8, 1, 1), V(8, 0, 1, 0)}, Triangles},
    };
    for (const auto& c : cases) {
        renderer.ResetStats();
        renderer.DrawMesh(texture.get(), c.v, quad);
        EXPECT_EQ(renderer.stats().copies, c.path == Copy ? 1 : 0) << c.what;
        EXPECT_EQ(renderer.stats().turnedCopies, c.path == Turned ? 1 : 0) << c.what;
        EXPECT_EQ(renderer.stats().geometryBatches, c.path == Triangles ? 1 : 0) << c.what;
    }
    // Untextured, a turned quad stays triangles; so do turned pieces of a bigger mesh (a sliced picture).
    renderer.ResetStats();
    renderer.DrawMesh(nullptr, cases[3].v, quad);
    EXPECT_EQ(renderer.stats().geometryBatches, 1);
    const RenderVertex two[8] = {V(4, 0, 0, 0),  V(0, 4, 0, 1),  V(4, 8, 1, 1),  V(8, 4, 1, 0),
                                 V(14, 0, 0, 0), V(10, 4, 0, 1), V(14, 8, 1, 1), V(18, 4, 1, 0)};
    const std::uint32_t quads[] = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    renderer.ResetStats();
    renderer.DrawMesh(texture.get(), two, quads);
    EXPECT_EQ(renderer.stats().turnedCopies, 0);
    EXPECT_EQ(renderer.stats().geometryTriangles, 4);
    // A triangle list of separate vertices (as mesh effects write it) still finds its quads.
    const RenderVertex stream[] = {V(0, 0, 0, 0), V(0, 8, 0, 1), V(8, 8, 1, 1),
                                   V(8, 8, 1, 1), V(8, 0, 1, 0), V(0, 0, 0, 0)};
    const std::uint32_t sequential[] = {0, 1, 2, 3, 4, 5};
    renderer.ResetStats();
    renderer.DrawMesh(texture.get(), stream, sequential);
    EXPECT_EQ(renderer.stats().copies, 1);
}

TEST_F(RendererTest, BothPathsDrawTheSamePixels) {
    // A copy quad on the left, the same quad as two stray triangles (geometry) on the right.
    renderer.DrawQuad(texture.get(), {4, 4, 16, 16}, {0, 0, 1, 1}, Color(1, 1, 1, 1));
    const RenderVertex tris[] = {V(30, 4, 0, 0), V(30, 20, 0, 1), V(46, 20, 1, 1), V(46, 4, 1, 0)};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    renderer.DrawMesh(texture.get(), tris, indices);
    EXPECT_EQ(renderer.stats().copies, 1);
    EXPECT_EQ(renderer.stats().geometryBatches, 1);
    EXPECT_EQ(At(10, 10), At(36, 10));
    EXPECT_EQ(At(10, 10), (Color32{200, 40, 40, 255}));
    EXPECT_EQ(At(2, 10), (Color32{0, 0, 0, 255}));
}

TEST_F(RendererTest, TintAlphaGreyAndClip) {
    // Vertex colour multiplies the texture; half alpha blends over black.
    renderer.DrawQuad(texture.get(), {0, 0, 8, 8}, {0, 0, 1, 1}, Color(0.5f, 1, 1, 0.5f));
    Color32 tinted = At(2, 2);
    EXPECT_NEAR(tinted.r, 50, 3);
    EXPECT_NEAR(tinted.g, 20, 3);
    // The grey material draws luminance.
    auto gray = Material::ForShader("UI/Grayscale");
    ASSERT_TRUE(gray);
    renderer.DrawQuad(texture.get(), {10, 0, 8, 8}, {0, 0, 1, 1}, Color::white(), gray.get());
    Color32 g = At(12, 2);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    EXPECT_NEAR(g.r, (200 * 299 + 40 * 587 + 40 * 114) / 1000, 2);
    // Clipping keeps drawing inside the rectangle; an empty clip draws nothing.
    renderer.SetClipRect(Rect(20, 0, 4, 4));
    renderer.DrawQuad(nullptr, {20, 0, 8, 8}, {}, Color::green());
    EXPECT_EQ(At(21, 1), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(25, 1), (Color32{0, 0, 0, 255}));
    renderer.SetClipRect(Rect(40, 40, 0, 5));
    renderer.DrawQuad(nullptr, {40, 40, 8, 8}, {}, Color::green());
    EXPECT_EQ(At(41, 41), (Color32{0, 0, 0, 255}));
    renderer.SetClipRect(std::nullopt);
    renderer.DrawQuad(nullptr, {40, 40, 8, 8}, {}, Color::green());
    EXPECT_EQ(At(41, 41), (Color32{0, 255, 0, 255}));
}

TEST_F(RendererTest, AScaledPictureReachingPastTheScreenShowsItsVisiblePartInPlace) {
    // Four columns of colour, each scaled to 40 pixels: 160 pixels wide from x = -70 on a 64-pixel screen,
    // so columns 1 to 3 show, meeting at x = 10 and 50; rows from y = -50 meet at y = 30.
    auto stripes = Texture::Create(4, 4);
    stripes->SetFilterMode(FilterMode::Point);
    const Color32 colors[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            Color32 c = colors[x];
            if (y >= 2) c.a = 128;  // the upper rows half transparent
            stripes->SetPixel32(x, y, c);
        }
    stripes->Apply();
    renderer.DrawQuad(stripes.get(), {-70, -50, 160, 160}, {0, 0, 1, 1}, Color::white());
    EXPECT_EQ(renderer.stats().copies, 1);
    struct Probe {
        int x, y;
        Color32 c;
    };
    const Probe probes[] = {{8, 5, colors[1]},  {12, 5, colors[2]},        {62, 5, colors[3]},
                            {0, 28, colors[1]}, {8, 33, {0, 128, 0, 255}}, {12, 60, {0, 0, 128, 255}}};
    auto check = [&](const Probe& p) {
        const Color32 got = At(p.x, p.y);
        EXPECT_NEAR(got.r, p.c.r, 2) << p.x << "," << p.y;
        EXPECT_NEAR(got.g, p.c.g, 2) << p.x << "," << p.y;
        EXPECT_NEAR(got.b, p.c.b, 2) << p.x << "," << p.y;
    };
    for (const Probe& p : probes) check(p);
    // Clipped as well (a tile of a picture): the same pixels inside the clip, nothing outside.
    renderer.Clear(Color::black());
    renderer.SetClipRect(Rect(4, 2, 12, 30));
    renderer.DrawQuad(stripes.get(), {-70, -50, 160, 160}, {0, 0, 1, 1}, Color::white());
    renderer.SetClipRect(std::nullopt);
    for (const Probe& p : {probes[0], probes[1], Probe{8, 28, colors[1]}}) check(p);
    check({20, 5, {0, 0, 0, 255}});
    check({8, 40, {0, 0, 0, 255}});
}

// The largest difference of one channel between two pictures of the same size.
int MostApart(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        most = std::max({most, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b),
                         std::abs(a[i].a - b[i].a)});
    return most;
}

// A picture drawn at the same size frame after frame is stretched once and kept (software renderer); what
// shows must be what SDL draws when it stretches on every copy: over a background, tinted, half transparent,
// from part of the texture, clipped, opaque at full and at half alpha, wholly clear; a new upload of the
// pixels is never hidden by an old copy.
TEST_F(RendererTest, KeptStretchedCopiesDrawWhatSdlDraws) {
    auto picture = Texture::Create(16, 12);
    auto paint = [&](int shift) {
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                picture->SetPixel32(x, y, {std::uint8_t(x * 15 + shift), std::uint8_t(y * 20), std::uint8_t(255 - x * 9),
                                           std::uint8_t(40 + (x + y) * 9)});
        picture->Apply();
    };
    paint(0);
    auto solid = Texture::Create(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) solid->SetPixel32(x, y, {std::uint8_t(x * 30), 90, std::uint8_t(y * 30), 255});
    solid->Apply();
    auto clear = Texture::Create(8, 8);
    clear->Fill({250, 250, 250, 0});
    clear->Apply();
    auto frame = [&] {
        renderer.BeginFrame();
        renderer.Clear(Color::black());
        renderer.DrawQuad(nullptr, {0, 0, 64, 32}, {}, Color(0.2f, 0.6f, 0.3f, 1));
        renderer.DrawQuad(picture.get(), {1, 2, 37, 29}, {0, 0, 1, 1}, Color::white());
        renderer.DrawQuad(picture.get(), {40, 3, 23, 41}, {0, 0, 1, 1}, Color(1, 0.5f, 0.8f, 0.6f));
        renderer.DrawQuad(picture.get(), {2, 36, 30, 26}, {0.25f, 0.25f, 0.75f, 0.75f}, Color::white());
        renderer.SetClipRect(Rect(36, 46, 20, 12));
        renderer.DrawQuad(picture.get(), {30, 44, 33, 19}, {0, 0, 1, 1}, Color::white());
        renderer.SetClipRect(std::nullopt);
        renderer.DrawQuad(solid.get(), {34, 20, 13, 11}, {0, 0, 1, 1}, Color::white());
        renderer.DrawQuad(solid.get(), {48, 24, 15, 15}, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f));
        renderer.DrawQuad(clear.get(), {0, 0, 40, 40}, {0, 0, 1, 1}, Color::white());
        // Turned by 30 degrees and tinted: turned once, then kept.
        const float c = 0.8660254f * 9, s = 0.5f * 9, x = 20, y = 20;
        const RenderVertex turned[] = {V(x - c + s, y - s - c, 0, 0, {200, 255, 120, 230}),
                                       V(x - c - s, y - s + c, 0, 1, {200, 255, 120, 230}),
                                       V(x + c - s, y + s + c, 1, 1, {200, 255, 120, 230}),
                                       V(x + c + s, y + s - c, 1, 0, {200, 255, 120, 230})};
        const std::uint32_t quad[] = {0, 1, 2, 2, 3, 0};
        renderer.DrawMesh(picture.get(), turned, quad);
        return screen.Read(Rect(0, 0, 64, 64));
    };
    const auto stretchedEachTime = frame();
    EXPECT_EQ(renderer.scaledCopies().keptCopies(), 0u);
    EXPECT_EQ(renderer.stats().turnedCopies, 1);
    frame();
    const auto kept = frame();
    EXPECT_EQ(renderer.scaledCopies().keptCopies(), 7u);
    EXPECT_EQ(renderer.turnedCopies().keptCopies(), 1u);
    // Tints baked into the kept copies blend through SDL's plain blit, which rounds its own way (a few levels).
    EXPECT_LE(MostApart(kept, stretchedEachTime), 3);

    paint(60);
    const auto repainted = frame();
    EXPECT_GT(MostApart(repainted, kept), 40);
    frame();
    EXPECT_LE(MostApart(frame(), repainted), 3);

    // A size that changes every frame is never kept; what is not drawn any more is dropped.
    for (int i = 0; i < ScaledCopyCache::kKeepFrames + 2; ++i) {
        renderer.BeginFrame();
        renderer.DrawQuad(picture.get(), {0, 0, float(10 + i % 40), 10}, {0, 0, 1, 1}, Color::white());
    }
    EXPECT_EQ(renderer.scaledCopies().keptCopies(), 0u);
    EXPECT_EQ(renderer.scaledCopies().keptPixels(), 0u);
}

// A stretched part that is wholly opaque is copied without blending; a part with holes still blends, whichever
// corner of the picture it is.
TEST_F(RendererTest, OnlyWhollyOpaquePartsStretchWithoutBlending) {
    auto picture = Texture::Create(8, 8);
    picture->Fill({0, 0, 0, 0});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture->SetPixel32(x, y, {220, 30, 30, 255});
    picture->Apply();
    renderer.BeginFrame();
    renderer.Clear(Color(0, 1, 0, 1));
    renderer.DrawQuad(picture.get(), {0, 0, 32, 32}, {0, 0, 0.5f, 0.5f}, Color::white());       // the opaque corner
    renderer.DrawQuad(picture.get(), {32, 0, 32, 32}, {0.5f, 0, 0.5f, 0.5f}, Color::white());   // beside it
    renderer.DrawQuad(picture.get(), {0, 32, 32, 32}, {0, 0.5f, 0.5f, 0.5f}, Color::white());   // above it
    renderer.EndFrame();
    EXPECT_EQ(At(16, 16), (Color32{220, 30, 30, 255}));
    EXPECT_EQ(At(48, 16), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(16, 48), (Color32{0, 255, 0, 255}));
}

// A kept copy takes its tint baked in once the tint holds for two frames; a copy baked for one tint never
// shows for another, whether the tint changes for good or for one frame.
TEST_F(RendererTest, BakedTintsFollowTheTintDrawn) {
    auto picture = Texture::Create(16, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            picture->SetPixel32(x, y, {std::uint8_t(x * 15), 200, std::uint8_t(y * 20), std::uint8_t(x < 8 ? 255 : 150)});
    picture->Apply();
    auto frame = [&](Color tint) {
        renderer.BeginFrame();
        renderer.Clear(Color(0.1f, 0.2f, 0.3f, 1));
        renderer.DrawQuad(picture.get(), {3, 5, 41, 29}, {0, 0, 1, 1}, tint);
        renderer.EndFrame();
        return screen.Read(Rect(0, 0, 64, 64));
    };
    const Color pink(1, 0.5f, 0.8f, 0.6f), teal(0.3f, 1, 1, 1);
    const auto pinkOnce = frame(pink), tealOnce = frame(teal);
    ASSERT_GT(MostApart(pinkOnce, tealOnce), 60);
    for (Color settled : {pink, teal}) {
        for (int i = 0; i < 3; ++i) frame(settled);
        EXPECT_LE(MostApart(frame(settled), settled == pink ? pinkOnce : tealOnce), 3);
        EXPECT_LE(MostApart(frame(pink), pinkOnce), 3);
        EXPECT_LE(MostApart(frame(teal), tealOnce), 3);
    }
}

}  // namespace
}  // namespace engine
