#include "engine/render/PngDecoder.h"

#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// NOTE: libpng reports errors by longjmp. Only the small functions below call setjmp, and nothing with a
// destructor lives in their frames, so the jump skips no C++ clean-up; the caller owns every buffer.
struct Reader {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0;
    char message[160] = "";
};

void OnError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::strncpy(reader->message, message ? message : "unknown error", sizeof reader->message - 1);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->offset) png_error(png, "the data ends early");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

// Reads the header and asks for 8-bit RGBA rows, whatever the stored format.
bool ReadHeader(png_structp png, png_infop info, int& width, int& height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    const int colour = png_get_color_type(png, info);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    const bool keyed = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (keyed) png_set_tRNS_to_alpha(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !keyed) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "unexpected row size");
    return true;
}

// Touching fresh memory costs more than inflating into it here (a page fault per 4 KiB, and faults of
// threads decoding side by side wait for each other); a large picture's pixels in 2 MiB pages fault 512
// times less. Only the aligned inside of the buffer is asked for, so it takes no more memory.
void AskForHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHuge - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool PngDecoder::IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

std::optional<PngDecoder::Image> PngDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (!IsPng(bytes)) {
        if (error) *error = "not a PNG";
        return std::nullopt;
    }
    Reader reader;
    reader.data = bytes.data();
    reader.size = bytes.size();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        if (error) *error = "out of memory";
        return std::nullopt;
    }
    png_set_read_fn(png, &reader, OnRead);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    // The chunk checksums still catch a damaged file; the second checksum over the inflated pixels only
    // repeats that check and costs a pass over every byte.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);

    Image image;
    std::vector<png_bytep> rows;
    bool ok = ReadHeader(png, info, image.width, image.height);
    if (ok) {
        image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
        AskForHugePages(image.pixels.data(), image.pixels.capacity() * sizeof(Color32));
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        rows.resize(static_cast<std::size_t>(image.height));
        // The file's top row is our last.
        for (int y = 0; y < image.height; ++y)
            rows[static_cast<std::size_t>(y)] =
                reinterpret_cast<png_bytep>(&image.pixels[static_cast<std::size_t>(image.height - 1 - y) * image.width]);
        ok = ReadRows(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        if (error) *error = reader.message;
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
