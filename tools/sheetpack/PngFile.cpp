/*
 * Writes an RGBA image to disk as an 8-bit PNG. Save makes the target folder, builds a table of
 * row pointers and opens the file; Write then makes the libpng calls in a frame of its own, so
 * that a longjmp never passes over Save's containers.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace sheetpack {
namespace {

constexpr int kDeflateLevel = 3;

// NOTE: libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool Write(std::FILE* out, const Image& image, png_bytepp rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error lands here a second time with a non-zero value; png and info are not changed
    // after this point, so both can still be destroyed. If png is null, info is null too and the
    // test stops before touching the jump buffer.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kDeflateLevel);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngFile::Save(const Image& image, const std::filesystem::path& file, std::string& error) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<png_bytep> rows(static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.At(0, y));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.string().c_str(), "wb"), std::fclose);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    // Buffered bytes can still fail to reach the disk, and the closing fclose's result is dropped,
    // so the flush is checked here.
    if (!Write(out.get(), image, rows.data()) || std::fflush(out.get()) != 0) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace sheetpack
