#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/TempDir.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kClear{0, 0, 0, 0};

TEST(Texture, PixelBlocksAreBottomUpAndClipped) {
    Texture t(4, 3);
    EXPECT_EQ(t.GetPixel32(0, 0), kClear);
    t.SetPixel32(0, 0, kRed);   // bottom-left
    t.SetPixel32(3, 2, kBlue);  // top-right
    auto all = t.GetPixels32();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[0], kRed);    // first row stored is the bottom one
    EXPECT_EQ(all[11], kBlue);

    // A block half outside: reads fill the outside with clear, writes skip it.
    std::vector<Color32> block(4, kBlue);
    t.SetPixels32(-1, -1, 2, 2, block);
    EXPECT_EQ(t.GetPixel32(0, 0), kBlue);
    auto read = t.GetPixels32(3, 2, 2, 2);
    EXPECT_EQ(read[0], kBlue);
    EXPECT_EQ(read[1], kClear);
    EXPECT_EQ(read[3], kClear);
    EXPECT_EQ(t.GetPixel32(7, 7), kClear);
    t.SetPixel32(-5, 9, kRed);  // ignored

    // Too few colours for the block: refused, nothing written.
    t.SetPixels32(0, 0, 2, 2, std::vector<Color32>(3, kRed));
    EXPECT_EQ(t.GetPixel32(1, 1), kClear);

    // Float colours are clamped when stored.
    t.SetPixel(1, 1, Color(2.0f, -1.0f, 0.5f, 1.0f));
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32{255, 0, 128, 255}));

    EXPECT_TRUE(t.Resize(8, 2));
    EXPECT_EQ(t.width(), 8);
    EXPECT_EQ(t.GetPixel32(0, 0), kClear);  // content not kept
    EXPECT_FALSE(t.Resize(0, 5));
    EXPECT_EQ(t.width(), 8);
}

// Opacity is of the pixels as last applied, asked again after every Apply.
TEST(Texture, TellsWhetherABlockIsOpaqueAsApplied) {
    Texture t(8, 8);
    t.Fill(kRed);
    EXPECT_FALSE(t.OpaqueIn(0, 0, 8, 8));  // written, not applied
    t.Apply();
    EXPECT_TRUE(t.OpaqueIn(0, 0, 8, 8));
    EXPECT_TRUE(t.OpaqueIn(-4, -4, 6, 6));   // clipped to the texture
    EXPECT_FALSE(t.OpaqueIn(8, 0, 4, 4));    // nothing inside
    t.SetPixel32(5, 6, kClear);
    t.Apply();
    EXPECT_FALSE(t.OpaqueIn(0, 0, 8, 8));
    EXPECT_TRUE(t.OpaqueIn(0, 0, 8, 6));     // below the clear pixel
    EXPECT_FALSE(t.OpaqueIn(5, 6, 1, 1));
}

TEST(Texture, DecodesImagesAndRefusesGarbage) {
    testing::TempDir dir;
    Texture source(3, 2);
    source.SetPixel32(0, 0, kRed);
    source.SetPixel32(2, 1, kBlue);
    auto file = (dir.path() / "t.png").string();
    ASSERT_TRUE(source.SavePng(file));
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = Texture::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->GetPixel32(0, 0), kRed);  // bottom-left stays bottom-left
    EXPECT_EQ(decoded->GetPixel32(2, 1), kBlue);
    EXPECT_EQ(Texture::LoadFile(file)->name(), "t");

    std::string error;
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(Texture::Decode(junk, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Texture::Decode({}, &error));
    EXPECT_FALSE(Texture::LoadFile((dir.path() / "missing.png").string()));
}

// Written pixels reach the screen after Apply, and the texture's bottom-left pixel is drawn at the
// quad's bottom-left: texture pixel -> screen pixel, both y up.
TEST(Texture, AppliedPixelsReachTheScreen) {
    HeadlessDisplay screen(64, 48);
    Renderer renderer(*screen.display);
    auto texture = Texture::Create(2, 2);
    texture->SetFilterMode(FilterMode::Point);
    texture->Fill(kBlue);
    texture->SetPixel32(0, 0, kRed);
    texture->Apply();
    auto draw = [&] {
        renderer.Clear(Color::black());
        renderer.DrawQuad(texture.get(), {10, 20, 2, 2}, {0, 0, 1, 1}, Color::white());
    };
    draw();
    auto pixels = screen.display->ReadPixels(10, 20, 2, 2);
    EXPECT_EQ(pixels[0], kRed);   // screen (10, 20): bottom-left of the quad
    EXPECT_EQ(pixels[3], kBlue);  // screen (11, 21)

    // Writes without Apply are not uploaded; after Apply they are.
    texture->SetPixel32(1, 1, kRed);
    draw();
    EXPECT_EQ(screen.display->ReadPixels(11, 21, 1, 1)[0], kBlue);
    texture->Apply();
    draw();
    EXPECT_EQ(screen.display->ReadPixels(11, 21, 1, 1)[0], kRed);

    // Capture: the screen back into a texture.
    Texture shot(4, 4);
    ASSERT_TRUE(shot.ReadPixels({9, 19, 4, 4}, 0, 0));
    EXPECT_EQ(shot.GetPixel32(1, 1), kRed);
    EXPECT_EQ(shot.GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
}

// A texture far taller than one upload band: every row lands at its own height, on the first upload and
// on a later partial one that crosses bands.
TEST(Texture, TallTexturesUploadEveryRowInPlace) {
    constexpr int kW = 64, kH = 3000;
    HeadlessDisplay screen(kW, kH);
    Renderer renderer(*screen.display);
    auto texture = Texture::Create(kW, kH);
    texture->SetFilterMode(FilterMode::Point);
    auto rowColour = [](int y, std::uint8_t blue) {
        return Color32{static_cast<std::uint8_t>(y & 255), static_cast<std::uint8_t>(y >> 8), blue, 255};
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) texture->SetPixel32(x, y, rowColour(y, 0));
    texture->Apply();
    auto check = [&](int changedFrom, int changedTo) {
        renderer.Clear(Color::black());
        renderer.DrawQuad(texture.get(), {0, 0, kW, kH}, {0, 0, 1, 1}, Color::white());
        const auto pixels = screen.display->ReadPixels(0, 0, kW, kH);
        int wrong = 0;
        for (int y = 0; y < kH; ++y) {
            const std::uint8_t blue = y >= changedFrom && y < changedTo ? 200 : 0;
            for (int x : {0, kW / 2, kW - 1})
                if (pixels[static_cast<std::size_t>(y) * kW + x] != rowColour(y, blue)) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "rows " << changedFrom << ".." << changedTo;
    };
    check(0, 0);
    for (int y = 900; y < 2500; ++y)
        for (int x = 10; x < 20; ++x) texture->SetPixel32(x, y, rowColour(y, 200));
    // Only columns 10..19 changed; the checked columns keep their colour except through a full-width change.
    texture->Apply();
    check(0, 0);
    std::vector<Color32> band(static_cast<std::size_t>(kW) * 1600);
    for (int y = 0; y < 1600; ++y)
        std::fill_n(band.begin() + static_cast<std::ptrdiff_t>(y) * kW, kW, rowColour(900 + y, 200));
    texture->SetPixels32(0, 900, kW, 1600, band);
    texture->Apply();
    check(900, 2500);
}

TEST(Display, CoordinatesRoundTripBetweenSdlAndScreen) {
    HeadlessDisplay screen(100, 200);
    Display& d = *screen.display;
    // SDL's top-left origin against the screen's bottom-left.
    EXPECT_EQ(d.WindowToScreen(0, 0), Vector2(0, 200));
    EXPECT_EQ(d.WindowToScreen(30, 50), Vector2(30, 150));
    EXPECT_EQ(d.TouchToScreen(0.25f, 0.25f), Vector2(25, 150));
    // A pixel drawn at screen (5, 7) reads back at screen (5, 7).
    Renderer renderer(d);
    renderer.Clear(Color::black());
    renderer.DrawQuad(nullptr, {5, 7, 1, 1}, {}, Color::red());
    EXPECT_EQ(d.ReadPixels(5, 7, 1, 1)[0], kRed);
    EXPECT_EQ(d.ReadPixels(5, 8, 1, 1)[0], (Color32{0, 0, 0, 255}));
    // Reads outside the screen are clear.
    auto edge = d.ReadPixels(-1, -1, 2, 2);
    EXPECT_EQ(edge[0], kClear);
    EXPECT_EQ(edge[3].a, 255);

    // A resized headless surface keeps drawing textures made before (GPU copies are re-made).
    auto texture = Texture::Create(1, 1);
    texture->Fill(kBlue);
    renderer.DrawQuad(texture.get(), {0, 0, 1, 1}, {0, 0, 1, 1}, Color::white());
    d.Resize(200, 100);
    EXPECT_EQ(d.width(), 200);
    renderer.Clear(Color::black());
    renderer.DrawQuad(texture.get(), {150, 50, 1, 1}, {0, 0, 1, 1}, Color::white());
    EXPECT_EQ(d.ReadPixels(150, 50, 1, 1)[0], kBlue);
}

}  // namespace
}  // namespace engine
