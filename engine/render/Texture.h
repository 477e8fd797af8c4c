#pragma once
// A 2D RGBA texture with a CPU pixel copy and a GPU copy for the renderer.
// Pixels are addressed with the origin at the bottom-left, y up; rows are stored bottom row first.
// Writes change the CPU copy only; Apply() marks the written area for upload, which happens before the
// texture is next drawn. Textures are shared assets: hold them by shared_ptr.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/resources/Asset.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture : public Asset {
public:
    static constexpr std::string_view kAssetType = "Texture";

    // A new texture of w x h transparent black pixels; sizes below 1 become 1 (logged).
    Texture(int width, int height);
    // A texture over these pixels (rows bottom first); a count other than width * height falls back to the
    // transparent texture above (logged).
    Texture(int width, int height, std::vector<Color32> pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height);
    // Decodes PNG or JPEG bytes; null when the bytes are not an image (the reason in *error).
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::shared_ptr<Texture> LoadFile(const std::string& path, std::string* error = nullptr);
    // LoadFile for a PNG file, safe on any thread: it touches nothing shared, so the texture still needs
    // Apply() on the main thread before use. Null with the reason in *error when the file cannot be read or
    // decoded; null with *error empty when it holds no PNG (LoadFile decodes the others through SDL_image,
    // which is not thread-safe).
    static std::shared_ptr<Texture> DecodePngFile(const std::string& path, std::string* error);

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);

    // Out-of-range reads give clear; out-of-range writes are ignored.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);
    // A block of w x h pixels, bottom row first. Blocks reaching outside the texture are clipped: reads fill
    // the outside with clear, writes skip it.
    std::vector<Color> GetPixels(int x, int y, int w, int h) const;
    std::vector<Color> GetPixels() const { return GetPixels(0, 0, width_, height_); }
    std::vector<Color32> GetPixels32(int x, int y, int w, int h) const;
    std::vector<Color32> GetPixels32() const { return GetPixels32(0, 0, width_, height_); }
    void SetPixels(int x, int y, int w, int h, std::span<const Color> colors);
    void SetPixels(std::span<const Color> colors) { SetPixels(0, 0, width_, height_, colors); }
    void SetPixels32(int x, int y, int w, int h, std::span<const Color32> colors);
    void SetPixels32(std::span<const Color32> colors) { SetPixels32(0, 0, width_, height_, colors); }
    void Fill(Color32 color);
    // New size; the content is not kept (every pixel clear). Sizes below 1 are refused.
    bool Resize(int width, int height);
    // Schedules the CPU changes since the last Apply for upload.
    void Apply();
    // Copies a rectangle of the drawn screen (pixels, origin bottom-left) into this texture at (destX, destY);
    // call it after the frame was drawn (a routine's WaitEndOfFrame), then Apply. False without a display.
    bool ReadPixels(const Rect& source, int destX, int destY);

    // Direct access for bulk writers (atlases, painters): call MarkDirty for the area written.
    std::span<const Color32> pixels() const { return pixels_; }
    std::span<Color32> mutablePixels() { return pixels_; }
    void MarkDirty(int x, int y, int w, int h);

    // Bumped by every Apply; renderers and caches compare it.
    std::uint64_t version() const { return version_; }
    // Whether every pixel of the block (clipped to the texture) is opaque as last applied; false while
    // writes wait for Apply, or when nothing of the block lies inside. Remembered per block until the next
    // Apply, so asking each frame costs a lookup.
    bool OpaqueIn(int x, int y, int w, int h) const;

    // Writes the CPU copy as a PNG file (tests and tools).
    bool SavePng(const std::string& path) const;

private:
    friend class Renderer;
    struct Gpu;
    // The GPU handle for drawing on the current renderer, created or refreshed from the CPU copy as needed;
    // gray gives a greyscale twin. Null when the renderer refused the texture.
    SDL_Texture* GpuHandle(SDL_Renderer* renderer, bool gray) const;
    // A number that changes whenever the pixels of that handle (one GpuHandle gave) are uploaded again;
    // unique across textures.
    std::uint64_t GpuContent(const SDL_Texture* handle) const;

    int width_ = 1;
    int height_ = 1;
    std::vector<Color32> pixels_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::uint64_t version_ = 1;
    // Union of the areas written since the last Apply, in pixels; empty when w == 0.
    int dirtyX_ = 0, dirtyY_ = 0, dirtyW_ = 0, dirtyH_ = 0;
    mutable std::unique_ptr<Gpu> gpu_;  // a cache of the CPU copy
    struct OpaqueBlock {
        int x, y, w, h;
        bool opaque;
    };
    mutable std::vector<OpaqueBlock> opaqueBlocks_;  // answers of OpaqueIn for opaqueVersion_
    mutable std::uint64_t opaqueVersion_ = 0;
};

}  // namespace engine
