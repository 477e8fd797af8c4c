/*
 * Writes a 3 x 2 test picture with libpng into memory in several stored formats and checks what
 * PngDecoder makes of it. Encode turns the pixels into samples, packs them into rows and lets
 * libpng write them through a callback into a byte vector. Expected gives the colours that survive
 * each format, and the first test compares them with the decoded pixels, bottom row first. The
 * second test damages such a file, or makes it too wide, and wants a refusal with an error text.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/PngDecoder.h"

namespace engine {
namespace {

struct Stored {
    const char* what;
    int colourType;
    int bitDepth;
    int interlace;
};

// 3 x 2 pixels, file rows top first: red, half-green, blue / white, clear, grey.
const Color32 kTop[3] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}};
const Color32 kBottom[3] = {{255, 255, 255, 255}, {0, 0, 0, 0}, {128, 128, 128, 255}};

// The samples of one pixel in the stored format (before packing to the bit depth).
std::vector<unsigned> Samples(const Stored& s, Color32 c, int paletteIndex) {
    // Encode has already copied green into all three channels, so red stands for the grey level
    // here.
    const unsigned grey = c.r;  // the grey cases use grey colours only
    switch (s.colourType) {
        case PNG_COLOR_TYPE_RGB: return {c.r, c.g, c.b};
        case PNG_COLOR_TYPE_RGB_ALPHA: return {c.r, c.g, c.b, c.a};
        case PNG_COLOR_TYPE_GRAY: return {grey};
        case PNG_COLOR_TYPE_GRAY_ALPHA: return {grey, c.a};
        default: return {static_cast<unsigned>(paletteIndex)};
    }
}

// What each stored format can hold of the test pixels.
Color32 Expected(const Stored& s, Color32 c) {
    // One bit keeps only the top bit of the level, so 128 is stored as 1 and comes back as 255,
    // while 0 stays black.
    if (s.colourType == PNG_COLOR_TYPE_GRAY && s.bitDepth == 1) return c.r >= 128 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255};
    if (s.colourType == PNG_COLOR_TYPE_GRAY || s.colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        Color32 grey{c.r, c.r, c.r, c.a};
        // Plain grey stores no alpha, so the clear pixel of the bottom row comes back as opaque
        // black.
        if (s.colourType == PNG_COLOR_TYPE_GRAY) grey.a = 255;
        return grey;
    }
    if (s.colourType == PNG_COLOR_TYPE_RGB) return {c.r, c.g, c.b, 255};
    return c;
}

// The write callback: libpng hands over the file in pieces, and each goes to the end of the vector
// registered as the io pointer.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// During these calls libpng reports an error by jumping back to the setjmp, which then returns
// non-zero. This function holds no objects with destructors; the vectors live in Encode, so the
// jump doesn't skip their cleanup.
bool WriteRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

// A PNG of the test pixels in the given format; the grey formats get the pixels as greys.
std::vector<std::uint8_t> Encode(const Stored& s, int width = 3) {
    std::vector<std::vector<Color32>> image = {{kTop, kTop + 3}, {kBottom, kBottom + 3}};
    // Green is the channel taken as grey: the top row becomes 0, 255, 0 and the bottom row 255, 0,
    // 128. The test's own grey conversion must use the same channel.
    if (s.colourType == PNG_COLOR_TYPE_GRAY || s.colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        for (auto& row : image)
            for (auto& c : row) c = {c.g, c.g, c.g, c.a};
    // Wider pictures repeat the last pixel of each row; at width 3 nothing changes.
    for (auto& row : image) row.resize(static_cast<std::size_t>(width), row.back());

    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    const int bytesPerSample = s.bitDepth == 16 ? 2 : 1;
    std::vector<std::vector<png_byte>> packed;
    for (const auto& row : image) {
        std::vector<unsigned> samples;
        for (const auto& c : row) {
            int index = 0;
            if (s.colourType == PNG_COLOR_TYPE_PALETTE) {
                // Each pixel gets its own entry, duplicates included, so the top row has indices 0
                // to 2 and the bottom row 3 to 5. A palette holds at most 256 entries, which
                // limits the width usable with this format.
                index = static_cast<int>(palette.size());
                palette.push_back({c.r, c.g, c.b});
                alphas.push_back(c.a);
            }
            for (unsigned v : Samples(s, c, index)) samples.push_back(v);
        }
        std::vector<png_byte> bytes;
        if (s.bitDepth < 8) {
            // Rounded up to whole bytes: three 1-bit samples give (3 + 7) / 8 = 1 byte.
            bytes.assign((samples.size() * s.bitDepth + 7) / 8, 0);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                const unsigned v = samples[i] >> (8 - s.bitDepth);
                const std::size_t bit = i * s.bitDepth;
                // The leftmost pixel goes into the highest bits. At 1 bit the greys 255, 0, 128
                // become 1, 0, 1, shifted by 7, 6 and 5, which makes 0xA0.
                bytes[bit / 8] |= static_cast<png_byte>(v << (8 - s.bitDepth - bit % 8));
            }
        } else {
            for (unsigned v : samples) {
                bytes.push_back(static_cast<png_byte>(v));
                // Repeating the byte multiplies the value by 257, so reducing it to 8 bits gives
                // the same value back, and byte order makes no difference.
                if (bytesPerSample == 2) bytes.push_back(static_cast<png_byte>(v));  // 0xABAB
            }
        }
        packed.push_back(std::move(bytes));
    }

    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), 2, s.bitDepth, s.colourType, s.interlace,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    // These point into packed, which must stay alive and unchanged until the write ends. Whole
    // rows do for the interlaced case too, as png_write_image makes the passes itself.
    std::vector<png_bytep> rows = {packed[0].data(), packed[1].data()};
    const bool ok = WriteRows(png, info, rows.data());
    png_destroy_write_struct(&png, &info);
    return ok ? out : std::vector<std::uint8_t>{};
}

TEST(PngDecoder, EveryStoredFormatComesOutAsRgbaBottomRowFirst) {
    const Stored cases[] = {
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE},
        {"rgb", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE},
        {"grey 1 bit", PNG_COLOR_TYPE_GRAY, 1, PNG_INTERLACE_NONE},
        {"grey alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE},
        {"palette with alpha", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE},
        {"rgba 16 bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE},
        {"rgba interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7},
    };
    for (const Stored& s : cases) {
        SCOPED_TRACE(s.what);
        const auto bytes = Encode(s);
        ASSERT_FALSE(bytes.empty());
        ASSERT_TRUE(PngDecoder::IsPng(bytes));
        std::string error;
        auto image = PngDecoder::Decode(bytes, &error);
        ASSERT_TRUE(image) << error;
        ASSERT_EQ(image->width, 3);
        ASSERT_EQ(image->height, 2);
        ASSERT_EQ(image->pixels.size(), 6u);
        const bool grey = s.colourType == PNG_COLOR_TYPE_GRAY || s.colourType == PNG_COLOR_TYPE_GRAY_ALPHA;
        for (int x = 0; x < 3; ++x) {
            Color32 top = kTop[x], bottom = kBottom[x];
            // The source pixels are still coloured, so they get the same greying as in Encode
            // before the comparison.
            if (grey) top = {top.g, top.g, top.g, top.a}, bottom = {bottom.g, bottom.g, bottom.g, bottom.a};
            // Indices 0 to 2 are the bottom row and 3 to 5 the top row, the reverse of the file's
            // order.
            EXPECT_EQ(image->pixels[static_cast<std::size_t>(x)], Expected(s, bottom)) << "bottom " << x;
            EXPECT_EQ(image->pixels[static_cast<std::size_t>(3 + x)], Expected(s, top)) << "top " << x;
        }
    }
}

TEST(PngDecoder, DamagedOrOversizedFilesAreRefusedWithAReason) {
    const Stored rgba{"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE};
    const auto good = Encode(rgba);
    ASSERT_FALSE(good.empty());

    auto truncated = good;
    // The closing IEND chunk takes 12 bytes and the IDAT checksum before it 4, so cutting 20 also
    // removes the last 4 bytes of compressed data.
    truncated.resize(good.size() - 20);  // inside the pixel data
    // A flipped bit in the compressed pixels: the chunk checksum catches it.
    auto flipped = good;
    const auto idat = std::search(flipped.begin(), flipped.end(), "IDAT", "IDAT" + 4);
    // The match is at the chunk type, so the data starts 4 bytes on; offset 6 skips the two-byte
    // zlib header as well.
    ASSERT_NE(idat, flipped.end());
    *(idat + 6) ^= 0x10;
    const std::uint8_t notPng[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

    const std::vector<std::vector<std::uint8_t>> bad = {
        truncated, flipped, {notPng, notPng + sizeof notPng}, {}, Encode(rgba, PngDecoder::kMaxSide + 1)};
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        // Declared anew for each case, so a message from an earlier one can't satisfy the check.
        std::string error;
        EXPECT_FALSE(PngDecoder::Decode(bad[i], &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine
