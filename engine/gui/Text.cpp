/*
 * Lays out a string into textured quads and draws them from the font's atlas pages. Setters only
 * store and mark dirty; OnPopulateMesh later generates the glyphs and writes each one's atlas page
 * into uv1.x, which Draw reads back to pick the texture. The canvas scale used for a build is
 * remembered, so NeedsRebuild can tell when the glyphs no longer match their size on screen.
 */
#include "engine/gui/Text.h"

#include <algorithm>

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/TextAnchorNames.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Font.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

template <>
struct EnumNames<HorizontalWrapMode> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, HorizontalWrapMode> kNames[] = {
        {"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}};
};

template <>
struct EnumNames<VerticalWrapMode> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, VerticalWrapMode> kNames[] = {
        {"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}};
};

namespace {
const bool kRegistered = RegisterComponent<Text, MaskableGraphic>([](TypeBuilder<Text>& t) {
    t.Property<std::string>("text", &Text::text, &Text::SetText);
    t.Property<std::shared_ptr<Font>>("font", &Text::font, &Text::SetFont);
    t.Property<int>("fontSize", &Text::fontSize, &Text::SetFontSize);
    t.Property<float>("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing);
    t.Property<TextAnchor>("alignment", &Text::alignment, &Text::SetAlignment);
    t.Property<HorizontalWrapMode>("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow);
    t.Property<VerticalWrapMode>("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow);
    t.Field("supportRichText", &Text::supportRichText);
});
}  // namespace

void Text::SetText(std::string text) {
    // Setting the same string again costs no rebuild or layout pass.
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    SetAllDirty();
    SetLayoutDirty();
}
void Text::SetFontSize(int size) {
    // Negative sizes become 0, for which OnPopulateMesh builds no glyphs.
    size = std::max(size, 0);
    if (size == fontSize_) return;
    fontSize_ = size;
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    // Alignment only moves lines within the rectangle, so unlike the other setters this one leaves
    // the layout alone.
    SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    SetVerticesDirty();
    SetLayoutDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    verticalOverflow_ = mode;
    SetVerticesDirty();
    SetLayoutDirty();
}

// The reference is to a font owned by font_ or by the default, so it should not be kept across a
// SetFont.
Font& Text::UsedFont() const { return font_ ? *font_ : *Font::Default(); }

float Text::ScreenScale() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

// The scale is a parameter so that a rebuild generates with exactly the value it recorded in
// builtScale_.
TextGenerationSettings Text::Settings(float scale) const {
    TextGenerationSettings s;
    const RectTransform* rt = rectTransform();
    s.rect = rt ? rt->rect() : Rect();
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.scaleFactor = scale;
    return s;
}

float Text::preferredWidth() const { return TextGenerator::PreferredWidth(UsedFont(), text_, Settings(ScreenScale())); }
float Text::preferredHeight() const {
    return TextGenerator::PreferredHeight(UsedFont(), text_, Settings(ScreenScale()));
}

// Page 0 stands for the whole text here; Draw binds the page that each triangle really needs.
const Texture* Text::mainTexture() const { return UsedFont().pageTexture(0); }

// builtScale_ starts at 0, so a text that was never built asks for a build at any other scale.
bool Text::NeedsRebuild() const { return ScreenScale() != builtScale_; }

void Text::OnPopulateMesh(VertexHelper& vh) {
    // Recorded before the early return: otherwise an empty text would keep a stale scale and
    // NeedsRebuild would go on returning true. The line count is reset here for the same case, so
    // it reads 0 and not the previous text's count.
    builtScale_ = ScreenScale();
    lineCount_ = 0;
    if (text_.empty() || fontSize_ <= 0) return;
    TextLayout layout = TextGenerator::Generate(UsedFont(), text_, Settings(builtScale_));
    lineCount_ = layout.lineCount;
    const Color32 c = Color32::From(color_);
    // White leaves the emoji's own colours untinted: a red text with alpha 128 draws its emoji
    // with 255, 255, 255, 128.
    const Color32 emoji{255, 255, 255, c.a};
    for (const auto& g : layout.glyphs) {
        const Color32 col = g.color ? emoji : c;
        const float page = float(g.page);
        UIVertex quad[4];
        // Corners and uvs must list the same order, or the glyph shows flipped or twisted.
        const Vector3 corners[4] = {{g.rect.xMin(), g.rect.yMin(), 0}, {g.rect.xMin(), g.rect.yMax(), 0},
                                    {g.rect.xMax(), g.rect.yMax(), 0}, {g.rect.xMax(), g.rect.yMin(), 0}};
        const Vector2 uvs[4] = {{g.uv.xMin(), g.uv.yMin()}, {g.uv.xMin(), g.uv.yMax()},
                                {g.uv.xMax(), g.uv.yMax()}, {g.uv.xMax(), g.uv.yMin()}};
        for (int k = 0; k < 4; ++k) {
            quad[k].position = corners[k];
            quad[k].color = col;
            quad[k].uv0 = uvs[k];
            // All four vertices carry the page, so either triangle of the quad can be sorted by
            // any of its corners. A mesh effect must keep uv1 intact.
            quad[k].uv1 = {page, 0};
        }
        vh.AddUIVertexQuad(quad);
    }
}

void Text::Draw(Renderer& renderer, const Camera* camera, float groupAlpha) {
    const VertexHelper& mesh = GetMesh();
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    if (indices.empty()) return;
    Font& font = UsedFont();
    // Most texts use one atlas page; draw each page's triangles together, in mesh order within a page.
    int firstPage = -1;
    bool onePage = true;
    // Looks at one vertex per triangle and stops at the first page that differs.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int page = int(vertices[indices[i]].uv1.x);
        if (firstPage < 0) firstPage = page;
        if (page != firstPage) {
            onePage = false;
            break;
        }
    }
    if (onePage) {
        // The mesh's own index list is used as it is, with no copying.
        Submit(renderer, camera, groupAlpha, font.pageTexture(firstPage), vertices, indices);
        return;
    }
    // Triangles on pages 0, 1, 0 are drawn as 0, 0, 1, so order holds within a page but not
    // between pages. Each pass submits the full vertex list, since the picked indices still refer
    // to it.
    for (int page = 0; page < font.atlas().pageCount(); ++page) {
        pageIndices_.clear();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            if (int(vertices[indices[i]].uv1.x) == page)
                pageIndices_.insert(pageIndices_.end(), {indices[i], indices[i + 1], indices[i + 2]});
        if (!pageIndices_.empty()) Submit(renderer, camera, groupAlpha, font.pageTexture(page), vertices, pageIndices_);
    }
}

}  // namespace engine
