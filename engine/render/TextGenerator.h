#pragma once
// Lays a string out in a rectangle: pieces from the font chain (glyphs, clusters, shaped words), lines
// broken at spaces or between CJK characters (and "\n"), each line put in visual order by the Unicode
// bidirectional rules (numbers and signs inside right-to-left text, mirrored brackets), each line aligned,
// the lines spaced and, when asked, cut to the lines that fit (the first line always shows).
// Output is one quad per piece.

#include <string_view>
#include <vector>

#include "engine/base/Rect.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    int fontSize = 14;  // in local units
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Rect rect;                 // the text's rectangle in local units
    float scaleFactor = 1.0f;  // screen pixels per local unit: glyphs are rasterised at fontSize x this
};

struct TextGlyph {
    Rect rect;  // local units
    Rect uv;    // in the atlas page
    int page = 0;
    bool color = false;  // a colour bitmap (emoji)
    int index = 0;       // the piece's first code point in the text
    int line = 0;
};

struct TextLayout {
    std::vector<TextGlyph> glyphs;
    int lineCount = 0;   // lines laid out (after truncation)
    float width = 0.0f;  // the widest line, local units
    float height = 0.0f;
};

class TextGenerator {
public:
    static TextLayout Generate(Font& font, std::string_view text, const TextGenerationSettings& settings);
    // The width the text takes without wrapping, local units.
    static float PreferredWidth(Font& font, std::string_view text, const TextGenerationSettings& settings);
    // The height the text takes when wrapped in the settings' rect width, with no truncation.
    static float PreferredHeight(Font& font, std::string_view text, const TextGenerationSettings& settings);
};

}  // namespace engine
