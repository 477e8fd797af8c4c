#pragma once
// A text in the element's rectangle: font chain, size, colour, alignment, line spacing, wrapping. The mesh
// is one quad per piece (a glyph, a cluster or a shaped word), vertices bottom-left, top-left, top-right,
// bottom-right, so mesh effects can move and colour them; colour emoji keep their colours and take only the
// text's alpha. Glyphs are rasterised at the size they show on screen (font size x the canvas's scale) and
// drawn from the font's atlas.

#include <memory>
#include <string>

#include "engine/gui/MaskableGraphic.h"
#include "engine/render/TextGenerator.h"

namespace engine {

class Font;

class Text : public MaskableGraphic {
    ENGINE_COMPONENT(Text)

public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Null uses the default font chain.
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    // Rich-text tags are not interpreted; the flag is kept for layouts that set it.
    bool supportRichText = false;

    // The size the text wants: its width unwrapped, its height wrapped in the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // Lines laid out at the last rebuild.
    int lineCount() const { return lineCount_; }

    const Texture* mainTexture() const override;
    void Draw(Renderer& renderer, const Camera* camera, float groupAlpha) override;
    // Glyphs never hide what is under them.
    bool Hides(const Renderer&, const Camera*, float, const std::optional<Rect>&, const Rect&) override {
        return false;
    }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool NeedsRebuild() const override;

private:
    Font& UsedFont() const;
    float ScreenScale() const;
    TextGenerationSettings Settings(float scale) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    float lineSpacing_ = 1.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float builtScale_ = 0.0f;
    int lineCount_ = 0;
    // Scratch for drawing page by page.
    std::vector<std::uint32_t> pageIndices_;
};

}  // namespace engine
