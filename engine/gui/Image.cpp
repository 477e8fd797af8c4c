/*
 * Builds the mesh of a sprite in one of four ways and tests hits against the sprite's alpha.
 * Setters store a value and mark the mesh dirty; when it is next needed, OnPopulateMesh picks the
 * generator for the type, and the generators emit quads through AddQuad or, for radial fills,
 * AddRadialQuarter. Drawing, sizing and hit tests all read overrideSprite() rather than sprite_,
 * so they agree on the picture. DrawingRect is shared by simple and filled meshes and by Raycast,
 * which keeps the alpha test aligned with an aspect-preserved picture.
 */
#include "engine/gui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

template <>
struct EnumNames<Image::Type> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Image::Type> kNames[] = {
        {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
        {"Tiled", Image::Type::Tiled}, {"Filled", Image::Type::Filled}};
};

template <>
struct EnumNames<Image::FillMethod> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Image::FillMethod> kNames[] = {
        {"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical},
        {"Radial90", Image::FillMethod::Radial90}, {"Radial180", Image::FillMethod::Radial180},
        {"Radial360", Image::FillMethod::Radial360}};
};

namespace {

const bool kRegistered = RegisterComponent<Image, MaskableGraphic>([](TypeBuilder<Image>& t) {
    t.Property<std::shared_ptr<Sprite>>("sprite", &Image::sprite, &Image::SetSprite);
    t.Property<Image::Type>("imageType", &Image::type, &Image::SetType);  // "type" names the component
    t.Property<bool>("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);
    t.Property<bool>("fillCenter", &Image::fillCenter, &Image::SetFillCenter);
    t.Property<Image::FillMethod>("fillMethod", &Image::fillMethod, &Image::SetFillMethod);
    t.Property<float>("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    t.Property<bool>("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise);
    t.Property<int>("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin);
    t.Property<float>("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);
    // Registered as a plain field, as it is read by Raycast alone and changing it needs no new
    // mesh.
    t.Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
});

// Limits the tiles of the middle area; at 4 vertices each this is 65536 vertices. An area of 1000
// by 1000 with tiles of 2 would need 250000, so the tile side doubles to 4 (62500) and then 8
// (15625).
constexpr int kMaxTiles = 16384;

void AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax) {
    // Indices are relative to the vertices already present, so many quads can share one mesh. The
    // corners go bottom left, top left, top right, bottom right, and both triangles keep that
    // winding.
    const int start = vh.currentVertCount();
    vh.AddVert({min.x, min.y, 0}, color, {uvMin.x, uvMin.y});
    vh.AddVert({min.x, max.y, 0}, color, {uvMin.x, uvMax.y});
    vh.AddVert({max.x, max.y, 0}, color, {uvMax.x, uvMax.y});
    vh.AddVert({max.x, min.y, 0}, color, {uvMax.x, uvMin.y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// A quarter sector in a parallelogram o, a, a + b - o, b: filled from the a side toward the b side.
// The angle is taken as if the sector were a square, so half of it reaches the far corner.
void AddRadialQuarter(VertexHelper& vh, Vector2 o, Vector2 a, Vector2 b, float fill, Color32 color,
                      const Rect& rect, const Rect& uv) {
    if (fill <= 0.0f) return;
    // u runs from o toward a and v from o toward b, so (1, 1) is the far corner whatever the shape
    // of the parallelogram.
    auto point = [&](float u, float v) { return o + (a - o) * u + (b - o) * v; };
    // Texture coordinates come from the position in the whole rectangle, so neighbouring quarters
    // join without a seam; a rectangle of no width or height maps to the start of uv instead of
    // dividing by zero.
    auto uvOf = [&](Vector2 p) {
        float nx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0, ny = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
        return Vector2{uv.x + nx * uv.width, uv.y + ny * uv.height};
    };
    Vector2 corner = point(1, 1);
    Vector2 quad[4] = {o, a, corner, b};
    if (fill < 1.0f) {
        float angle = fill * Mathf::PI * 0.5f;
        // Up to half, the edge of the sweep meets the side opposite b: fill 0.25 is 22.5 degrees
        // and ends at (1, 0.41). Points 2 and 3 coincide, so the second triangle has no area.
        if (angle <= Mathf::PI * 0.25f) {
            Vector2 p = point(1, std::tan(angle));
            quad[2] = p;
            quad[3] = p;
        } else {
            // Past half, the far corner stays and the edge runs along the other side: fill 0.75 is
            // 67.5 degrees and ends at (0.41, 1).
            quad[3] = point(std::tan(Mathf::PI * 0.5f - angle), 1);
        }
    }
    const int start = vh.currentVertCount();
    for (const auto& p : quad) vh.AddVert({p.x, p.y, 0}, color, uvOf(p));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Setting the same sprite again costs neither a mesh rebuild nor a layout pass.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
    SetLayoutDirty();
}
void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
    SetLayoutDirty();
}
void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
    // Type, sprite and pixels-per-unit changes also ask for a new layout; the aspect and fill
    // setters only rebuild the mesh.
    SetLayoutDirty();
}
void Image::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool fill) {
    fillCenter_ = fill;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    // An origin is an index whose meaning depends on the method, so the old one is dropped.
    // Callers that set both must set the method first, or their origin is lost.
    fillOrigin_ = 0;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // Clamping before the comparison means an animation that overshoots, say to 1.2 when the image
    // is already full, causes no rebuild.
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    // Stored unchecked: radial fills clamp it to 0..3 when the mesh is built, and straight fills
    // treat any value but Right or Top as the opposite side.
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The multiplier ends up in the divisor of border and tile sizes, so it must stay above zero.
    // A value of 2 halves the borders.
    pixelsPerUnitMultiplier_ = std::max(0.01f, multiplier);
    SetVerticesDirty();
    SetLayoutDirty();
}

const Texture* Image::mainTexture() const {
    const auto& s = overrideSprite();
    return s ? s->texture().get() : nullptr;
}

// Sprite pixels per local unit of this canvas: a sprite of 200 on a canvas with reference 100
// gives 2, so 64 pixels span 32 units. Without a sprite or a canvas, 100 stands in for the absent
// value.
float Image::pixelsPerUnit() const {
    const auto& s = overrideSprite();
    float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePpu / reference : 1.0f;
}

bool Image::hasBorder() const {
    const auto& s = overrideSprite();
    return s && !s->border().IsZero();
}

void Image::SetNativeSize() {
    const auto& s = overrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // The anchors are joined first so that the size delta is the size itself and not an addition
    // to a stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
    SetAllDirty();
}

Rect Image::DrawingRect(bool preserveAspect) const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    const auto& s = overrideSprite();
    // Heights of zero would divide by zero in the ratios below, so the full rectangle is returned
    // for them.
    if (!preserveAspect || !s || s->rect().height <= 0 || r.height <= 0) return r;
    const float spriteRatio = s->rect().width / s->rect().height, rectRatio = r.width / r.height;
    const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    // A wider sprite keeps the width and loses height, with the spare room split by the pivot: a
    // 200 by 100 sprite in a 100 by 100 rectangle becomes 50 high and, with pivot 0.5, moves up by
    // 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // Without a sprite the type is ignored and a plain quad is drawn. The generators rely on this
    // check and dereference overrideSprite() without one of their own.
    if (!overrideSprite()) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (type_) {
        case Type::Simple: GenerateSimple(vh, preserveAspect_); break;
        // A sliced image without a border is one quad stretched over the whole rectangle, whatever
        // preserveAspect says.
        case Type::Sliced: hasBorder() ? GenerateSliced(vh) : GenerateSimple(vh, false); break;
        case Type::Tiled: GenerateTiled(vh); break;
        case Type::Filled: GenerateFilled(vh); break;
    }
}

void Image::GenerateSimple(VertexHelper& vh, bool preserveAspect) const {
    Rect r = DrawingRect(preserveAspect);
    Rect uv = overrideSprite()->uvRect();
    AddQuad(vh, r.min(), r.max(), Color32::From(color_), uv.min(), uv.max());
}

namespace {

// Four grid lines per axis, in local space (x, y) and on the texture (u, v); cell i lies between
// lines i and i + 1, and cell 1 is the middle.
struct SliceGrid {
    float x[4], y[4], u[4], v[4];
};

// Border sizes in local units, shrunk together when the rectangle is smaller than both borders.
SliceGrid Slice(const Sprite& sprite, const Rect& r, float ppu) {
    const SpriteBorder& b = sprite.border();
    float left = b.left / ppu, right = b.right / ppu, bottom = b.bottom / ppu, top = b.top / ppu;
    // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each, so the middle gets
    // no width and the lines never cross. The texture lines below stay put, so the whole border is
    // squeezed, not cut.
    if (left + right > r.width && left + right > 0) {
        float k = r.width / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k, top *= k;
    }
    const Rect outer = sprite.uvRect();
    const float tw = float(sprite.texture()->width()), th = float(sprite.texture()->height());
    const Rect& px = sprite.rect();
    SliceGrid g{{r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()},
                {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()},
                {outer.xMin(), (px.x + b.left) / tw, (px.xMax() - b.right) / tw, outer.xMax()},
                {outer.yMin(), (px.y + b.bottom) / th, (px.yMax() - b.top) / th, outer.yMax()}};
    return g;
}

}  // namespace

void Image::GenerateSliced(VertexHelper& vh) const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    SliceGrid g = Slice(*overrideSprite(), r, pixelsPerUnit() * pixelsPerUnitMultiplier_);
    Color32 c = Color32::From(color_);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            // Leaves out only the middle cell, so the image becomes a hollow frame.
            if (!fillCenter_ && x == 1 && y == 1) continue;
            AddQuad(vh, {g.x[x], g.y[y]}, {g.x[x + 1], g.y[y + 1]}, c, {g.u[x], g.v[y]}, {g.u[x + 1], g.v[y + 1]});
        }
}

void Image::GenerateTiled(VertexHelper& vh) const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    const Sprite& sprite = *overrideSprite();
    const float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
    SliceGrid g = Slice(sprite, r, ppu);
    Color32 c = Color32::From(color_);
    const SpriteBorder& b = sprite.border();
    // One tile is the sprite's middle without its borders: 64 pixels with borders of 8 at 1 pixel
    // per unit make a tile of 48.
    float tileW = (sprite.rect().width - b.left - b.right) / ppu;
    float tileH = (sprite.rect().height - b.bottom - b.top) / ppu;
    const float areaW = g.x[2] - g.x[1], areaH = g.y[2] - g.y[1];
    // When the borders leave no middle, a single tile spans the area, which also keeps zero out of
    // the divisions below.
    if (tileW <= 0.0f) tileW = areaW;
    if (tileH <= 0.0f) tileH = areaH;
    // The frame: corners and stretched edges, as when sliced.
    if (hasBorder()) {
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (x != 1 || y != 1)
                    AddQuad(vh, {g.x[x], g.y[y]}, {g.x[x + 1], g.y[y + 1]}, c, {g.u[x], g.v[y]}, {g.u[x + 1], g.v[y + 1]});
    }
    if (!fillCenter_ || areaW <= 0.0f || areaH <= 0.0f || tileW <= 0.0f || tileH <= 0.0f) return;
    // Too many tiles would drown the renderer: grow them until the count is bearable.
    while (std::ceil(areaW / tileW) * std::ceil(areaH / tileH) > kMaxTiles) tileW *= 2, tileH *= 2;
    // The small margin stops rounding in the repeated additions from producing a sliver of a tile
    // at the far edge.
    for (float y0 = g.y[1]; y0 < g.y[2] - 1e-4f; y0 += tileH) {
        float y1 = std::min(y0 + tileH, g.y[2]);
        float v1 = g.v[1] + (g.v[2] - g.v[1]) * (y1 - y0) / tileH;
        for (float x0 = g.x[1]; x0 < g.x[2] - 1e-4f; x0 += tileW) {
            float x1 = std::min(x0 + tileW, g.x[2]);
            // The last tile of a row is cut and not squeezed: an area of 100 with tiles of 40 ends
            // in a piece of 20 showing half the tile's width. Rows are cut the same way through
            // v1.
            float u1 = g.u[1] + (g.u[2] - g.u[1]) * (x1 - x0) / tileW;
            AddQuad(vh, {x0, y0}, {x1, y1}, c, {g.u[1], g.v[1]}, {u1, v1});
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh) const {
    // A nearly empty fill produces no vertices at all.
    if (fillAmount_ < 0.001f) return;
    Rect r = DrawingRect(preserveAspect_);
    Rect uv = overrideSprite()->uvRect();
    Color32 c = Color32::From(color_);
    const float f = fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            // Position and texture are cut by the same share, so the picture is revealed and not
            // compressed: a width of 200 at fill 0.25 shows a strip of 50 with a quarter of the
            // texture.
            float w = r.width * f, uw = uv.width * f;
            if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right))
                AddQuad(vh, {r.xMax() - w, r.yMin()}, r.max(), c, {uv.xMax() - uw, uv.yMin()}, uv.max());
            else
                AddQuad(vh, r.min(), {r.xMin() + w, r.yMax()}, c, uv.min(), {uv.xMin() + uw, uv.yMax()});
            return;
        }
        case FillMethod::Vertical: {
            float h = r.height * f, vh2 = uv.height * f;
            if (fillOrigin_ == static_cast<int>(OriginVertical::Top))
                AddQuad(vh, {r.xMin(), r.yMax() - h}, r.max(), c, {uv.xMin(), uv.yMax() - vh2}, uv.max());
            else
                AddQuad(vh, r.min(), {r.xMax(), r.yMin() + h}, c, uv.min(), {uv.xMax(), uv.yMin() + vh2});
            return;
        }
        default: break;
    }
    const Vector2 bl = r.min(), br{r.xMax(), r.yMin()}, tl{r.xMin(), r.yMax()}, tr = r.max();
    const Vector2 bm{r.center().x, r.yMin()}, tm{r.center().x, r.yMax()}, lm{r.xMin(), r.center().y},
        rm{r.xMax(), r.center().y}, centre = r.center();
    // Each sweep as its centre and the boundary points it passes, clockwise; counter-clockwise walks them back.
    Vector2 o;
    // Neighbouring points together with o span one quarter for AddRadialQuarter. For Radial180
    // from the bottom, o is the bottom middle, and bl with tm covers the left half of the
    // rectangle.
    std::vector<Vector2> ring;
    if (fillMethod_ == FillMethod::Radial90) {
        switch (static_cast<Origin90>(std::clamp(fillOrigin_, 0, 3))) {
            case Origin90::BottomLeft: o = bl, ring = {tl, br}; break;
            case Origin90::TopLeft: o = tl, ring = {tr, bl}; break;
            case Origin90::TopRight: o = tr, ring = {br, tl}; break;
            case Origin90::BottomRight: o = br, ring = {bl, tr}; break;
        }
    } else if (fillMethod_ == FillMethod::Radial180) {
        switch (static_cast<Origin180>(std::clamp(fillOrigin_, 0, 3))) {
            case Origin180::Bottom: o = bm, ring = {bl, tm, br}; break;
            case Origin180::Left: o = lm, ring = {tl, rm, bl}; break;
            case Origin180::Top: o = tm, ring = {tr, bm, tl}; break;
            case Origin180::Right: o = rm, ring = {br, lm, tr}; break;
        }
    } else {
        // The full circle repeats its first point at the end, so five points close four quarters.
        o = centre;
        switch (static_cast<Origin360>(std::clamp(fillOrigin_, 0, 3))) {
            case Origin360::Bottom: ring = {bm, lm, tm, rm, bm}; break;
            case Origin360::Right: ring = {rm, bm, lm, tm, rm}; break;
            case Origin360::Top: ring = {tm, rm, bm, lm, tm}; break;
            case Origin360::Left: ring = {lm, tm, rm, bm, lm}; break;
        }
    }
    if (!fillClockwise_) std::reverse(ring.begin(), ring.end());
    // 1, 2 or 4 quarters for the 90, 180 and 360 degree methods.
    const int quarters = static_cast<int>(ring.size()) - 1;
    for (int k = 0; k < quarters; ++k) {
        // Each quarter takes its part of the total in turn: fill 0.6 over four quarters is 2.4,
        // giving 1, 1, 0.4 and 0, and a part of 0 adds nothing.
        float part = Mathf::Clamp01(f * quarters - k);
        AddRadialQuarter(vh, o, ring[k], ring[k + 1], part, c, r, uv);
    }
}

bool Image::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    // A threshold of 0 or less turns the alpha test off, and one above 1 lets no point hit.
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    const auto& s = overrideSprite();
    const RectTransform* rt = rectTransform();
    // With no sprite to sample, the rectangle test made by the caller is enough.
    if (!s || !rt) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
    Rect r = DrawingRect(preserveAspect_);
    if (r.width <= 0 || r.height <= 0) return false;
    // The sprite's pixel under the point, as the whole sprite maps onto the rectangle.
    float nx = (local.x - r.x) / r.width, ny = (local.y - r.y) / r.height;
    // Points in the strips that preserveAspect leaves empty fall outside 0..1 and miss.
    if (nx < 0 || ny < 0 || nx > 1 || ny > 1) return false;
    // Scaling by width - 1 keeps the far edge on the last pixel: a sprite at x 10 with width 32
    // gives pixel 10 for nx 0, 26 for 0.5 and 41 for 1. The 0.5 rounds to the nearest pixel.
    int x = int(s->rect().x + nx * (s->rect().width - 1) + 0.5f);
    int y = int(s->rect().y + ny * (s->rect().height - 1) + 0.5f);
    return s->texture()->GetPixel(x, y).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
