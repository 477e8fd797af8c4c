#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/PixelModulation.h"
#include "engine/render/TextGenerator.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr float kEpsilon = 0.01f;
// How far, in pixels, a turned quad's corners may sit off a true rectangle.
constexpr float kCornerSlack = 0.05f;
constexpr float kUvSlack = 1e-5f;
constexpr double kPi = 3.14159265358979323846;

bool Near(float a, float b) {
    return std::fabs(a - b) < kEpsilon;
}

Color32 Tint(Color32 c, const Color& tint) {
    auto mul = [](std::uint8_t v, float f) {
        return static_cast<std::uint8_t>(Mathf::Clamp(v * Mathf::Clamp01(f) + 0.5f, 0.0f, 255.0f));
    };
    return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, tint.a)};
}

bool AllBelow(const std::uint32_t* indices, int n, std::size_t count) {
    for (int k = 0; k < n; ++k)
        if (indices[k] >= count) return false;
    return true;
}

bool SameVertex(std::span<const RenderVertex> vertices, std::uint32_t a, std::uint32_t b) {
    if (a == b) return true;
    const RenderVertex& p = vertices[a];
    const RenderVertex& q = vertices[b];
    return p.position == q.position && p.uv == q.uv && p.color == q.color;
}

Color32 Gray(Color32 c) {
    auto l = static_cast<std::uint8_t>((c.r * 299 + c.g * 587 + c.b * 114 + 500) / 1000);
    return {l, l, l, c.a};
}

// The pixels whose centres lie inside a rectangle (y up).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static PixelBox Of(const Rect& r) {
        return {Mathf::RoundToInt(r.xMin()), Mathf::RoundToInt(r.yMin()), Mathf::RoundToInt(r.xMax()),
                Mathf::RoundToInt(r.yMax())};
    }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool Holds(const PixelBox& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
};

// A quad of the triangles (0, 1, 2) (2, 3, 0) as a rectangle on the screen: Rect when it is axis-aligned
// with texture coordinates following its corners (u by the x edge alone, v by the y edge alone).
struct AxisQuad {
    enum class Kind { Rect, Empty, Other };
    Kind kind = Kind::Other;
    Rect rect;
    float u[2] = {0, 0}, v[2] = {0, 0};  // at the left and right edges; at the bottom and top
};

AxisQuad ShapeOf(const RenderVertex* const quad[4]) {
    AxisQuad shape;
    float xMin = quad[0]->position.x, xMax = xMin, yMin = quad[0]->position.y, yMax = yMin;
    for (int k = 1; k < 4; ++k) {
        xMin = std::min(xMin, quad[k]->position.x), xMax = std::max(xMax, quad[k]->position.x);
        yMin = std::min(yMin, quad[k]->position.y), yMax = std::max(yMax, quad[k]->position.y);
    }
    if (xMax - xMin < kEpsilon || yMax - yMin < kEpsilon) {  // no area
        shape.kind = AxisQuad::Kind::Empty;
        return shape;
    }
    // Every corner on a corner of the bounding box, all four present.
    bool hasU[2] = {false, false}, hasV[2] = {false, false};
    int corners = 0;
    for (int k = 0; k < 4; ++k) {
        const auto& p = quad[k]->position;
        bool left = Near(p.x, xMin), right = Near(p.x, xMax), bottom = Near(p.y, yMin), top = Near(p.y, yMax);
        if (left == right || bottom == top) return shape;
        int ix = right ? 1 : 0, iy = top ? 1 : 0;
        corners |= 1 << (ix + 2 * iy);
        const auto& uv = quad[k]->uv;
        if (!hasU[ix])
            shape.u[ix] = uv.x, hasU[ix] = true;
        else if (std::fabs(shape.u[ix] - uv.x) > 1e-5f)
            return shape;
        if (!hasV[iy])
            shape.v[iy] = uv.y, hasV[iy] = true;
        else if (std::fabs(shape.v[iy] - uv.y) > 1e-5f)
            return shape;
    }
    if (corners != 0xF) return shape;
    // The two triangles cover the rectangle only when 0 and 2 are opposite corners.
    if (Near(quad[0]->position.x, quad[2]->position.x) || Near(quad[0]->position.y, quad[2]->position.y)) return shape;
    shape.kind = AxisQuad::Kind::Rect;
    shape.rect = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    return shape;
}

// The texture pixels of a uv rectangle (SDL's top-left origin); false when it wraps or covers no pixel.
bool SourceRect(const Texture& texture, float u0, float u1, float v0, float v1, SDL_Rect& out) {
    if (u1 <= u0 || v1 <= v0 || u0 < -1e-4f || v0 < -1e-4f || u1 > 1.0001f || v1 > 1.0001f) return false;
    const int tw = texture.width(), th = texture.height();
    int sx0 = Mathf::RoundToInt(u0 * tw), sx1 = Mathf::RoundToInt(u1 * tw);
    int sy0 = Mathf::RoundToInt(v0 * th), sy1 = Mathf::RoundToInt(v1 * th);
    if (sx1 <= sx0 || sy1 <= sy0) return false;
    out = {sx0, th - sy1, sx1 - sx0, sy1 - sy0};
    return true;
}

// SDL's software renderer (SDL 2.26) scales a picture that reaches past the screen's edge into a temporary
// surface of its whole scaled size before it blits the part that shows, so a big picture mostly off the
// screen (a puzzle tile's whole picture clipped to the tile) costs its whole size every frame. Such a picture
// is cut to the whole texels that show inside the clip, each landing where it did: what is left past the clip
// is under one texel wide. `view` is the clip on the screen, in SDL's y-down pixels. False when nothing shows.
bool CropToScreen(SDL_Rect& src, SDL_Rect& dst, const SDL_Rect& view, int screenW, int screenH) {
    if (dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= screenW && dst.y + dst.h <= screenH) return true;
    const int x0 = std::max({dst.x, view.x, 0}), y0 = std::max({dst.y, view.y, 0});
    const int x1 = std::min({dst.x + dst.w, view.x + view.w, screenW});
    const int y1 = std::min({dst.y + dst.h, view.y + view.h, screenH});
    if (x1 <= x0 || y1 <= y0) return false;
    // One axis: the texels [a, b) covering the pixels [from, to), and the pixels they land on.
    auto cut = [](int& s0, int& sw, int& d0, int& dw, int from, int to) {
        const double texelsPerPixel = double(sw) / double(dw);
        const int a = std::clamp(int(std::floor((from - d0) * texelsPerPixel)), 0, sw - 1);
        const int b = std::clamp(int(std::ceil((to - d0) * texelsPerPixel)), a + 1, sw);
        const int p0 = d0 + int(std::lround(a / texelsPerPixel));
        const int p1 = d0 + int(std::lround(b / texelsPerPixel));
        s0 += a;
        sw = b - a;
        d0 = p0;
        dw = std::max(p1 - p0, 1);
    };
    cut(src.x, src.w, dst.x, dst.w, x0, x1);
    cut(src.y, src.h, dst.y, dst.h, y0, y1);
    return true;
}

void SetModulation(SDL_Texture* texture, Color32 color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

}  // namespace

Renderer::Renderer(Display& display) : display_(display) {}
Renderer::~Renderer() = default;

void Renderer::Clear(Color color) {
    if (inFrame_) {
        // Done before the next drawing, unless that drawing covers the whole screen opaquely itself.
        pendingClear_ = Color32::From(color);
        return;
    }
    ClearNow(Color32::From(color));
}

void Renderer::ClearNow(Color32 c) {
    SDL_Renderer* r = display_.sdlRenderer();
    if (!r) return;
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r);
    SetClipRect(clip_);
}

void Renderer::SetClipRect(std::optional<Rect> rect) {
    clip_ = rect;
    clipEmpty_ = false;
    SDL_Renderer* r = display_.sdlRenderer();
    if (!r) return;
    if (!rect) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    const PixelBox box = PixelBox::Of(*rect);
    if (box.empty()) {
        clipEmpty_ = true;
        return;
    }
    SDL_Rect sdl{box.x0, display_.height() - box.y1, box.x1 - box.x0, box.y1 - box.y0};
    SDL_RenderSetClipRect(r, &sdl);
}

void Renderer::DrawQuad(const Texture* texture, const Rect& screenRect, const Rect& uvRect, Color color,
                        const Material* material) {
    Color32 c = Color32::From(color);
    const RenderVertex vertices[4] = {
        {{screenRect.xMin(), screenRect.yMin()}, c, {uvRect.xMin(), uvRect.yMin()}},
        {{screenRect.xMin(), screenRect.yMax()}, c, {uvRect.xMin(), uvRect.yMax()}},
        {{screenRect.xMax(), screenRect.yMax()}, c, {uvRect.xMax(), uvRect.yMax()}},
        {{screenRect.xMax(), screenRect.yMin()}, c, {uvRect.xMax(), uvRect.yMin()}},
    };
    static constexpr std::uint32_t kIndices[6] = {0, 1, 2, 2, 3, 0};
    DrawMesh(texture, vertices, kIndices, material);
}

void Renderer::DrawText(const Font& font, const TextLayout& layout, Color color) {
    const Color emojiColor(1, 1, 1, color.a);
    for (const auto& glyph : layout.glyphs)
        DrawQuad(font.pageTexture(glyph.page), glyph.rect, glyph.uv, glyph.color ? emojiColor : color);
}

void Renderer::DrawMesh(const Texture* texture, std::span<const RenderVertex> vertices,
                        std::span<const std::uint32_t> indices, const Material* material) {
    SDL_Renderer* r = display_.sdlRenderer();
    if (!r || clipEmpty_ || vertices.empty()) return;
    const bool gray = material && material->effect() == ShaderEffect::Grayscale;
    const Color tint = material ? material->color() : Color::white();
    const bool tinted = tint != Color::white();
    SDL_Texture* sdlTexture = texture ? texture->GpuHandle(r, gray) : nullptr;
    if (texture && !sdlTexture) return;
    // A greyscale twin exists only for textures; untextured meshes grey their vertex colours instead.
    const bool grayVertices = gray && !texture;

    auto vertexColor = [&](Color32 c) {
        if (tinted) c = Tint(c, tint);
        return grayVertices ? Gray(c) : c;
    };
    auto pushVertex = [&](const RenderVertex& v) {
        Color32 c = vertexColor(v.color);
        SDL_Vertex out;
        out.position = {v.position.x, float(display_.height()) - v.position.y};
        out.color = {c.r, c.g, c.b, c.a};
        out.tex_coord = {v.uv.x, 1.0f - v.uv.y};
        batch_.push_back(out);
    };

    const std::size_t count = vertices.size();
    // Only a quad on its own is turned by SDL: the pieces of a sliced or tiled picture, glyphs and effect
    // copies stay one mesh, so turned pieces cannot part at their seams.
    const bool singleQuad = indices.size() == 6;
    std::size_t i = 0;
    while (i + 3 <= indices.size()) {
        // Two triangles (a, b, c) (c, d, a): by index, or by value in a list of separate vertices.
        if (i + 6 <= indices.size() && AllBelow(&indices[i], 6, count) &&
            SameVertex(vertices, indices[i + 3], indices[i + 2]) && SameVertex(vertices, indices[i + 5], indices[i])) {
            std::uint32_t q[4] = {indices[i], indices[i + 1], indices[i + 2], indices[i + 4]};
            {
                const RenderVertex* quad[4] = {&vertices[q[0]], &vertices[q[1]], &vertices[q[2]], &vertices[q[3]]};
                Color32 c = quad[0]->color;
                if (c == quad[1]->color && c == quad[2]->color && c == quad[3]->color) {
                    FlushGeometry(sdlTexture);
                    if (TryCopy(sdlTexture, texture, quad, vertexColor(c)) ||
                        (singleQuad && TryCopyTurned(sdlTexture, texture, quad, vertexColor(c)))) {
                        i += 6;
                        continue;
                    }
                }
            }
        }
        if (indices[i] < count && indices[i + 1] < count && indices[i + 2] < count) {
            for (int k = 0; k < 3; ++k) pushVertex(vertices[indices[i + k]]);
        }
        i += 3;
    }
    FlushGeometry(sdlTexture);
}

bool Renderer::Hides(const Texture* texture, std::span<const RenderVertex> vertices,
                     std::span<const std::uint32_t> indices, const Material* material,
                     const std::optional<Rect>& clip, const Rect& area) const {
    SDL_Renderer* r = display_.sdlRenderer();
    // One quad as DrawMesh finds it, in one colour.
    if (!r || indices.size() != 6 || !AllBelow(indices.data(), 6, vertices.size()) ||
        !SameVertex(vertices, indices[3], indices[2]) || !SameVertex(vertices, indices[5], indices[0]))
        return false;
    const RenderVertex* quad[4] = {&vertices[indices[0]], &vertices[indices[1]], &vertices[indices[2]],
                                   &vertices[indices[4]]};
    const Color32 c = quad[0]->color;
    if (!(c == quad[1]->color && c == quad[2]->color && c == quad[3]->color)) return false;
    if (Tint(c, material ? material->color() : Color::white()).a != 255) return false;
    // Drawn as a copy or a fill over pixels that hold the area's.
    const AxisQuad shape = ShapeOf(quad);
    const PixelBox wanted = PixelBox::Of(area);
    if (shape.kind != AxisQuad::Kind::Rect || wanted.empty() || !PixelBox::Of(shape.rect).Holds(wanted)) return false;
    if (clip && !PixelBox::Of(*clip).Holds(wanted)) return false;
    if (!texture) return true;
    const bool gray = material && material->effect() == ShaderEffect::Grayscale;
    SDL_Rect src;
    if (!texture->GpuHandle(r, gray) || !SourceRect(*texture, shape.u[0], shape.u[1], shape.v[0], shape.v[1], src))
        return false;
    // The software renderer samples inside the source rectangle only; a filtering GPU reads one texel past it.
    const int margin = display_.accelerated() ? 1 : 0;
    return texture->OpaqueIn(src.x - margin, texture->height() - src.y - src.h - margin, src.w + 2 * margin,
                             src.h + 2 * margin);
}

bool Renderer::TryCopy(SDL_Texture* sdlTexture, const Texture* texture, const RenderVertex* quad[4], Color32 color) {
    // Blended at alpha 0 (a clear hit area, a faded picture) it leaves every pixel as it was; SDL would still
    // blend each one.
    if (color.a == 0) return true;
    const AxisQuad shape = ShapeOf(quad);
    if (shape.kind == AxisQuad::Kind::Empty) return true;
    if (shape.kind == AxisQuad::Kind::Other) return false;
    SDL_Renderer* r = display_.sdlRenderer();
    const int screenH = display_.height();
    const PixelBox box = PixelBox::Of(shape.rect);
    if (box.empty()) return true;  // covers no pixel centre: nothing to draw
    SDL_Rect dst{box.x0, screenH - box.y1, box.x1 - box.x0, box.y1 - box.y0};
    if (!sdlTexture) {
        const bool wholeScreen = dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= display_.width() &&
                                 dst.y + dst.h >= screenH && (!clip_ || *clip_ == Rect(0, 0, float(display_.width()),
                                                                                     float(screenH)));
        if (color.a == 255 && wholeScreen)
            pendingClear_.reset();
        else
            FlushClear();
        SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
        // An opaque fill needs no blending: the software renderer then fills rows instead of blending pixels.
        if (color.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r, &dst);
        if (color.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        ++stats_.fills;
        return true;
    }
    // No flips (the turned path takes those), nothing outside the texture (that needs wrapping).
    SDL_Rect src;
    if (!SourceRect(*texture, shape.u[0], shape.u[1], shape.v[0], shape.v[1], src)) return false;
    FlushClear();
    if (!display_.accelerated()) {
        const PixelRect shown = ScreenView();
        const SDL_Rect view{shown.x, shown.y, shown.w, shown.h};
        if (!CropToScreen(src, dst, view, display_.width(), screenH)) return true;  // nothing shows
        if (const auto copy = ScaledCopy(sdlTexture, *texture, src, dst, view, color); copy.texture) {
            if (copy.clear) return true;
            SetModulation(copy.texture, copy.tinted ? Color32{255, 255, 255, 255} : color);
            // Opaque at full alpha, blending leaves the same pixels for more work.
            SDL_SetTextureBlendMode(copy.texture, copy.opaque && (copy.tinted || color.a == 255) ? SDL_BLENDMODE_NONE
                                                                                                 : SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(r, copy.texture, nullptr, &dst);
            ++stats_.copies;
            return true;
        }
    }
    SetModulation(sdlTexture, color);
    // Stretching an opaque picture at full colour, the software renderer blends through a temporary surface of
    // the shown size (a whole screen for a background); unblended it scales straight onto the screen, to the
    // same pixels.
    const bool unblended = !display_.accelerated() && color == Color32{255, 255, 255, 255} &&
                           (src.w != dst.w || src.h != dst.h) &&
                           texture->OpaqueIn(src.x, texture->height() - src.y - src.h, src.w, src.h);
    if (unblended) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, sdlTexture, &src, &dst);
    if (unblended) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    ++stats_.copies;
    return true;
}

ScaledCopyCache::Copy Renderer::ScaledCopy(SDL_Texture* sdlTexture, const Texture& texture, const SDL_Rect& src,
                                           const SDL_Rect& dst, const SDL_Rect& view, Color32 color) {
    if (src.w == dst.w && src.h == dst.h) return {};
    ScaledCopyCache::Cut cut;
    if (dst.x < view.x || dst.y < view.y || dst.x + dst.w > view.x + view.w || dst.y + dst.h > view.y + view.h) {
        // Past the screen's edge SDL stretches it another way.
        if (dst.x < 0 || dst.y < 0 || dst.x + dst.w > display_.width() || dst.y + dst.h > display_.height())
            return {};
        const int x0 = std::max(dst.x, view.x), y0 = std::max(dst.y, view.y);
        const int x1 = std::min(dst.x + dst.w, view.x + view.w), y1 = std::min(dst.y + dst.h, view.y + view.h);
        if (x1 <= x0 || y1 <= y0) return {};
        cut = {x0 - dst.x, y0 - dst.y, x1 - x0, y1 - y0};
    }
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(sdlTexture, &scaleMode) != 0 || scaleMode != SDL_ScaleModeLinear) return {};
    return scaled_.Find({sdlTexture, texture.GpuContent(sdlTexture), src.x, src.y, src.w, src.h}, dst.w, dst.h, cut,
                        PackArgb(color));
}

void Renderer::BeginFrame() {
    FlushClear();
    inFrame_ = true;
    if (display_.accelerated()) return;
    scaled_.BeginFrame(display_.sdlRenderer(), Display::rendererGeneration());
    turned_.BeginFrame();
}

void Renderer::EndFrame() {
    FlushClear();
    inFrame_ = false;
}

void Renderer::FlushClear() {
    if (!pendingClear_) return;
    const Color32 c = *pendingClear_;
    pendingClear_.reset();
    ClearNow(c);
}

bool Renderer::TryCopyTurned(SDL_Texture* sdlTexture, const Texture* texture, const RenderVertex* quad[4],
                             Color32 color) {
    if (!sdlTexture) return false;
    FlushClear();
    const Vector2 p0 = quad[0]->position, p2 = quad[2]->position;
    // A rectangle: the diagonals (0, 2) and (1, 3) share their midpoint and the sides meet square. A skew of
    // more than a fraction of a pixel at the far corner needs the triangles.
    const Vector2 a = quad[1]->position - p0, b = quad[3]->position - p0;
    const float la = a.magnitude(), lb = b.magnitude();
    if (la < kEpsilon || lb < kEpsilon) return true;  // no area: nothing to draw
    if ((p0 + p2 - quad[1]->position - quad[3]->position).magnitude() > kCornerSlack) return false;
    if (std::fabs(Vector2::Dot(a, b)) > kCornerSlack * la) return false;
    // Texture coordinates follow the sides: u changes along one, v along the other.
    const Vector2 t0 = quad[0]->uv, ta = quad[1]->uv - t0, tb = quad[3]->uv - t0;
    if ((t0 + quad[2]->uv - quad[1]->uv - quad[3]->uv).magnitude() > kUvSlack) return false;
    Vector2 du, dv;  // screen pixels per unit of u and of v
    if (std::fabs(ta.y) < kUvSlack && std::fabs(tb.x) < kUvSlack && std::fabs(ta.x) > kUvSlack &&
        std::fabs(tb.y) > kUvSlack) {
        du = a / ta.x, dv = b / tb.y;
    } else if (std::fabs(ta.x) < kUvSlack && std::fabs(tb.y) < kUvSlack && std::fabs(tb.x) > kUvSlack &&
               std::fabs(ta.y) > kUvSlack) {
        du = b / tb.x, dv = a / ta.y;
    } else {
        return false;
    }
    const float u0 = std::min(t0.x, quad[2]->uv.x), u1 = std::max(t0.x, quad[2]->uv.x);
    const float v0 = std::min(t0.y, quad[2]->uv.y), v1 = std::max(t0.y, quad[2]->uv.y);
    SDL_Rect src;
    if (!SourceRect(*texture, u0, u1, v0, v1, src)) return false;

    // SDL flips the picture in its rectangle, then turns it about the centre. A mirrored picture (u and v
    // sides clockwise) is flipped along the side that keeps the turn smallest.
    const bool mirrored = du.x * dv.y - du.y * dv.x < 0;
    const Vector2 uDir = du.normalized();
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Vector2 right = uDir;  // where the picture's own x axis points on the screen (y up)
    if (mirrored) {
        // Flipped across x, its x axis runs against u; flipped across y, along it.
        flip = uDir.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_VERTICAL;
        if (flip == SDL_FLIP_HORIZONTAL) right = -uDir;
    }
    // Counter-clockwise on a y-up screen is clockwise on SDL's y-down one.
    double angle = -std::atan2(double(right.y), double(right.x)) * 180.0 / kPi;
    // SDL rotates multiples of 90 degrees exactly; keep float noise from missing them.
    const double quarter = std::round(angle / 90.0) * 90.0;
    if (std::fabs(angle - quarter) < 1e-3) angle = quarter;
    if (angle == 0.0) angle = 0.0;  // no negative zero

    const float w = du.magnitude() * (u1 - u0), h = dv.magnitude() * (v1 - v0);
    const Vector2 centre = (p0 + p2) * 0.5f;
    if (!display_.accelerated()) return TurnInSoftware(sdlTexture, *texture, src, w, h, centre, angle, flip, color);
    const SDL_FRect dst{centre.x - w * 0.5f, float(display_.height()) - centre.y - h * 0.5f, w, h};
    SetModulation(sdlTexture, color);
    SDL_RenderCopyExF(display_.sdlRenderer(), sdlTexture, &src, &dst, angle, nullptr, flip);
    ++stats_.turnedCopies;
    return true;
}

bool Renderer::TurnInSoftware(SDL_Texture* sdlTexture, const Texture& texture, const SDL_Rect& src, float w, float h,
                              Vector2 centre, double angle, int flip, Color32 color) {
    // A turned copy is blended over the screen; blend modes that touch the pixels around it take the triangles.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (SDL_GetTextureBlendMode(sdlTexture, &blend) != 0 || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD))
        return false;
    // Whole pixels, the unturned rectangle's corner on one.
    const int iw = Mathf::RoundToInt(w), ih = Mathf::RoundToInt(h);
    if (iw <= 0 || ih <= 0) return true;  // covers no pixel centre: nothing to draw
    const int left = int(std::lround(centre.x - iw * 0.5f));
    const int top = int(std::lround(float(display_.height()) - centre.y - ih * 0.5f));
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(sdlTexture, &scaleMode);
    const std::uint32_t tint = PackArgb(color);
    const TurnedCopyCache::Picture picture{{sdlTexture, texture.GpuContent(sdlTexture), src.x, src.y, src.w, src.h},
                                           iw,
                                           ih,
                                           (flip & SDL_FLIP_HORIZONTAL) != 0,
                                           (flip & SDL_FLIP_VERTICAL) != 0,
                                           scaleMode != SDL_ScaleModeNearest,
                                           tint};
    const auto copy =
        turned_.Find(display_.sdlRenderer(), picture, angle, left, top, ScreenView());
    if (!copy) return false;
    if (!copy->texture) return true;  // nothing shows
    SDL_SetTextureBlendMode(copy->texture, blend);
    const SDL_Rect from{copy->from.x, copy->from.y, copy->from.w, copy->from.h};
    const SDL_Rect to{copy->to.x, copy->to.y, copy->to.w, copy->to.h};
    SDL_RenderCopy(display_.sdlRenderer(), copy->texture, &from, &to);
    ++stats_.turnedCopies;
    return true;
}

PixelRect Renderer::ScreenView() const {
    const int screenH = display_.height();
    if (!clip_) return {0, 0, display_.width(), screenH};
    const int x0 = Mathf::RoundToInt(clip_->xMin()), x1 = Mathf::RoundToInt(clip_->xMax());
    const int y0 = Mathf::RoundToInt(clip_->yMin()), y1 = Mathf::RoundToInt(clip_->yMax());
    return {x0, screenH - y1, x1 - x0, y1 - y0};
}

void Renderer::FlushGeometry(SDL_Texture* texture) {
    if (batch_.empty()) return;
    SDL_Renderer* r = display_.sdlRenderer();
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    FlushClear();
    SDL_RenderGeometry(r, texture, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    ++stats_.geometryBatches;
    stats_.geometryTriangles += static_cast<int>(batch_.size() / 3);
    batch_.clear();
}

}  // namespace engine
