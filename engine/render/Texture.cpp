#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/render/PngDecoder.h"
#include "engine/scene/Scene.h"

namespace engine {

struct Texture::Gpu {
    SDL_Texture* texture = nullptr;
    SDL_Texture* gray = nullptr;
    std::uint64_t generation = 0;  // the renderer the handles belong to
    std::uint64_t grayVersion = 0;
    // Set from one process-wide count at every upload.
    std::uint64_t content = 0, grayContent = 0;
    int width = 0;
    int height = 0;
    // Applied but not yet uploaded, in pixels (y up).
    int pendingX = 0, pendingY = 0, pendingW = 0, pendingH = 0;

    void Release() {
        // Handles of a renderer that is gone were freed with it.
        if (generation == Display::rendererGeneration()) {
            if (texture) SDL_DestroyTexture(texture);
            if (gray) SDL_DestroyTexture(gray);
        }
        texture = nullptr;
        gray = nullptr;
    }
};

namespace {

std::uint64_t NextContent() {
    static std::uint64_t count = 0;
    return ++count;
}

// Grows (x, y, w, h) to hold the other rectangle.
void Union(int& x, int& y, int& w, int& h, int ox, int oy, int ow, int oh) {
    if (ow <= 0 || oh <= 0) return;
    if (w <= 0 || h <= 0) {
        x = ox, y = oy, w = ow, h = oh;
        return;
    }
    int x1 = std::max(x + w, ox + ow), y1 = std::max(y + h, oy + oh);
    x = std::min(x, ox), y = std::min(y, oy);
    w = x1 - x, h = y1 - y;
}

std::uint32_t ToArgb(Color32 c) {
    return (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

std::uint32_t ToGrayArgb(Color32 c) {
    // Rec. 601 luma, as the usual grey UI shader.
    auto l = static_cast<std::uint32_t>((c.r * 299 + c.g * 587 + c.b * 114 + 500) / 1000);
    return (std::uint32_t(c.a) << 24) | (l << 16) | (l << 8) | l;
}

std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, std::string* error) {
    // Start-up decodes many large pictures: no conversion when the decoder already gave RGBA, and the pixels
    // are written once, not cleared first.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            if (error) *error = SDL_GetError();
            return nullptr;
        }
    }
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(rgba->w) * rgba->h);
    for (int row = rgba->h - 1; row >= 0; --row) {
        // The image's top row is our last.
        const auto* src = static_cast<const Color32*>(
            static_cast<const void*>(static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch));
        pixels.insert(pixels.end(), src, src + rgba->w);
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    texture->Apply();
    return texture;
}

bool ReadBytes(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const auto size = static_cast<std::streamoff>(in.tellg());
    if (size < 0) return false;
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

// Not applied: Apply marks the scene changed, which only the main thread may do.
std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> bytes, std::string* error) {
    auto image = PngDecoder::Decode(bytes, error);
    if (!image) return nullptr;
    return std::make_shared<Texture>(image->width, image->height, std::move(image->pixels));
}

std::string FileStem(const std::string& path) {
    auto slash = path.find_last_of('/');
    auto base = path.substr(slash == std::string::npos ? 0 : slash + 1);
    return base.substr(0, base.find_last_of('.'));
}

}  // namespace

Texture::Texture(int width, int height) {
    if (width < 1 || height < 1) {
        LogError(Concat("Texture: size ", width, " x ", height, " is not valid, using 1 x 1"));
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 0});
    dirtyW_ = width_;
    dirtyH_ = height_;
}

Texture::Texture(int width, int height, std::vector<Color32> pixels) : Texture(1, 1) {
    if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * height) {
        LogError(Concat("Texture: ", pixels.size(), " pixels for ", width, " x ", height, ", using 1 x 1"));
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    dirtyW_ = width_;
    dirtyH_ = height_;
}

Texture::~Texture() {
    if (gpu_) gpu_->Release();
}

std::shared_ptr<Texture> Texture::Create(int width, int height) { return std::make_shared<Texture>(width, height); }

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no bytes";
        return nullptr;
    }
    if (PngDecoder::IsPng(bytes)) {
        auto texture = FromPng(bytes, error);
        if (texture) texture->Apply();
        return texture;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    return FromSurface(loaded, error);
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(path, bytes)) {
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    auto texture = Decode(bytes, error);
    if (texture) texture->SetName(FileStem(path));
    return texture;
}

std::shared_ptr<Texture> Texture::DecodePngFile(const std::string& path, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(path, bytes)) {
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    if (!PngDecoder::IsPng(bytes)) {
        if (error) error->clear();
        return nullptr;
    }
    auto texture = FromPng(bytes, error);
    if (texture) texture->SetName(FileStem(path));
    return texture;
}

void Texture::SetFilterMode(FilterMode mode) {
    if (filterMode_ == mode) return;
    filterMode_ = mode;
    if (gpu_) gpu_->Release();  // recreated with the new mode on the next draw
    Scene::MarkChanged();
}

Color Texture::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

Color32 Texture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32::From(color)); }

void Texture::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
    MarkDirty(x, y, 1, 1);
}

std::vector<Color32> Texture::GetPixels32(int x, int y, int w, int h) const {
    if (w <= 0 || h <= 0) return {};
    std::vector<Color32> out(static_cast<std::size_t>(w) * h, Color32{0, 0, 0, 0});
    for (int row = std::max(0, -y); row < h && y + row < height_; ++row) {
        int x0 = std::max(0, -x), x1 = std::min(w, width_ - x);
        if (x1 <= x0) break;
        const Color32* src = &pixels_[static_cast<std::size_t>(y + row) * width_ + x + x0];
        std::copy(src, src + (x1 - x0), out.begin() + static_cast<std::size_t>(row) * w + x0);
    }
    return out;
}

std::vector<Color> Texture::GetPixels(int x, int y, int w, int h) const {
    auto block = GetPixels32(x, y, w, h);
    std::vector<Color> out;
    out.reserve(block.size());
    for (auto c : block) out.push_back(c.ToColor());
    return out;
}

void Texture::SetPixels32(int x, int y, int w, int h, std::span<const Color32> colors) {
    if (w <= 0 || h <= 0) return;
    if (colors.size() < static_cast<std::size_t>(w) * h) {
        LogError(Concat("Texture: SetPixels got ", colors.size(), " colours for a block of ", w, " x ", h));
        return;
    }
    int x0 = std::max(0, -x), x1 = std::min(w, width_ - x);
    int y0 = std::max(0, -y), y1 = std::min(h, height_ - y);
    if (x1 <= x0 || y1 <= y0) return;
    for (int row = y0; row < y1; ++row) {
        const Color32* src = &colors[static_cast<std::size_t>(row) * w + x0];
        std::copy(src, src + (x1 - x0), pixels_.begin() + static_cast<std::size_t>(y + row) * width_ + x + x0);
    }
    MarkDirty(x + x0, y + y0, x1 - x0, y1 - y0);
}

void Texture::SetPixels(int x, int y, int w, int h, std::span<const Color> colors) {
    if (w <= 0 || h <= 0) return;
    std::vector<Color32> converted;
    converted.reserve(colors.size());
    for (const auto& c : colors) converted.push_back(Color32::From(c));
    SetPixels32(x, y, w, h, converted);
}

void Texture::Fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
    MarkDirty(0, 0, width_, height_);
}

bool Texture::Resize(int width, int height) {
    if (width < 1 || height < 1) {
        LogError(Concat("Texture: cannot resize to ", width, " x ", height));
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 0});
    if (gpu_) gpu_->Release();
    dirtyX_ = dirtyY_ = 0;
    dirtyW_ = width_;
    dirtyH_ = height_;
    return true;
}

void Texture::MarkDirty(int x, int y, int w, int h) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x1 <= x0 || y1 <= y0) return;
    Union(dirtyX_, dirtyY_, dirtyW_, dirtyH_, x0, y0, x1 - x0, y1 - y0);
}

void Texture::Apply() {
    if (gpu_) Union(gpu_->pendingX, gpu_->pendingY, gpu_->pendingW, gpu_->pendingH, dirtyX_, dirtyY_, dirtyW_, dirtyH_);
    dirtyW_ = dirtyH_ = 0;
    ++version_;
    Scene::MarkChanged();
}

bool Texture::OpaqueIn(int x, int y, int w, int h) const {
    // Pixels written since the last Apply may not be what is drawn.
    if (dirtyW_ > 0 && dirtyH_ > 0) return false;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x1 <= x0 || y1 <= y0) return false;
    if (opaqueVersion_ != version_) {
        opaqueBlocks_.clear();
        opaqueVersion_ = version_;
    }
    for (const OpaqueBlock& b : opaqueBlocks_)
        if (b.x == x0 && b.y == y0 && b.w == x1 - x0 && b.h == y1 - y0) return b.opaque;
    bool opaque = true;
    for (int row = y0; row < y1 && opaque; ++row) {
        const Color32* p = &pixels_[static_cast<std::size_t>(row) * width_];
        opaque = std::all_of(p + x0, p + x1, [](Color32 c) { return c.a == 255; });
    }
    // A few blocks per texture are asked about (the sprites drawn big); keep the list from growing.
    constexpr std::size_t kKept = 8;
    if (opaqueBlocks_.size() >= kKept) opaqueBlocks_.erase(opaqueBlocks_.begin());
    opaqueBlocks_.push_back({x0, y0, x1 - x0, y1 - y0, opaque});
    return opaque;
}

bool Texture::ReadPixels(const Rect& source, int destX, int destY) {
    Display* display = Display::current();
    if (!display) {
        LogError("Texture: ReadPixels without a display");
        return false;
    }
    display->EnsureFrameDrawn();
    const int x = Mathf::RoundToInt(source.x), y = Mathf::RoundToInt(source.y);
    const int w = Mathf::RoundToInt(source.width), h = Mathf::RoundToInt(source.height);
    if (w <= 0 || h <= 0) return true;
    SetPixels32(destX, destY, w, h, display->ReadPixels(x, y, w, h));
    return true;
}

bool Texture::SavePng(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    for (int row = 0; row < height_; ++row) {
        auto* dst = static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch;
        const Color32* src = &pixels_[static_cast<std::size_t>(height_ - 1 - row) * width_];
        std::copy(src, src + width_, reinterpret_cast<Color32*>(dst));
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) LogError(Concat("Texture: cannot write ", path, ": ", IMG_GetError()));
    SDL_FreeSurface(surface);
    return ok;
}

namespace {

// Uploads a block (pixels, y up) of the CPU copy, converted to the renderer's ARGB order and flipped to
// SDL's top-left rows. The block goes in bands through one small buffer that stays in the cache: a whole
// picture's buffer would be fresh memory to fault in for every texture the first frame shows.
void Upload(SDL_Texture* target, const std::vector<Color32>& pixels, int width, int height, int x, int y, int w,
            int h, bool gray) {
    constexpr std::size_t kBandPixels = 64 * 1024;
    const int bandRows = std::max(1, static_cast<int>(kBandPixels / static_cast<std::size_t>(w)));
    static thread_local std::vector<std::uint32_t> buffer;
    buffer.resize(static_cast<std::size_t>(std::min(bandRows, h)) * w);
    // SDL rows run top down: the band starting at SDL row `top` holds our rows from y + h - 1 - top downwards.
    for (int top = 0; top < h; top += bandRows) {
        const int rows = std::min(bandRows, h - top);
        for (int row = 0; row < rows; ++row) {
            const int srcRow = y + h - 1 - (top + row);
            const Color32* src = &pixels[static_cast<std::size_t>(srcRow) * width + x];
            std::uint32_t* dst = &buffer[static_cast<std::size_t>(row) * w];
            if (gray) {
                for (int i = 0; i < w; ++i) dst[i] = ToGrayArgb(src[i]);
            } else {
                for (int i = 0; i < w; ++i) dst[i] = ToArgb(src[i]);
            }
        }
        SDL_Rect rect{x, height - (y + h) + top, w, rows};
        SDL_UpdateTexture(target, &rect, buffer.data(), w * 4);
    }
}

SDL_Texture* CreateGpuTexture(SDL_Renderer* renderer, int width, int height, FilterMode filter) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        LogError(Concat("Texture: the renderer refused a ", width, " x ", height, " texture: ", SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

SDL_Texture* Texture::GpuHandle(SDL_Renderer* renderer, bool gray) const {
    const auto generation = Display::rendererGeneration();
    if (!gpu_) gpu_ = std::make_unique<Gpu>();
    Gpu& gpu = *gpu_;
    if (gpu.generation != generation || gpu.width != width_ || gpu.height != height_) {
        gpu.Release();
        gpu.generation = generation;
        gpu.width = width_;
        gpu.height = height_;
    }
    if (!gpu.texture) {
        gpu.texture = CreateGpuTexture(renderer, width_, height_, filterMode_);
        if (!gpu.texture) return nullptr;
        Upload(gpu.texture, pixels_, width_, height_, 0, 0, width_, height_, false);
        gpu.pendingW = gpu.pendingH = 0;
        gpu.content = NextContent();
    } else if (gpu.pendingW > 0 && gpu.pendingH > 0) {
        Upload(gpu.texture, pixels_, width_, height_, gpu.pendingX, gpu.pendingY, gpu.pendingW, gpu.pendingH, false);
        gpu.pendingW = gpu.pendingH = 0;
        gpu.content = NextContent();
    }
    if (!gray) return gpu.texture;
    if (!gpu.gray) {
        gpu.gray = CreateGpuTexture(renderer, width_, height_, filterMode_);
        if (!gpu.gray) return gpu.texture;
        gpu.grayVersion = 0;
    }
    if (gpu.grayVersion != version_) {
        Upload(gpu.gray, pixels_, width_, height_, 0, 0, width_, height_, true);
        gpu.grayVersion = version_;
        gpu.grayContent = NextContent();
    }
    return gpu.gray;
}

std::uint64_t Texture::GpuContent(const SDL_Texture* handle) const {
    if (!gpu_ || !handle) return 0;
    if (handle == gpu_->texture) return gpu_->content;
    return handle == gpu_->gray ? gpu_->grayContent : 0;
}

}  // namespace engine
