#include "engine/render/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/BidiParagraph.h"
#include "engine/render/Font.h"
#include "engine/render/Unicode.h"

namespace engine {

namespace {

using unicode::Script;

enum class Kind { Glyph, Missing, Space, Newline };

struct Item {
    Kind kind = Kind::Glyph;
    int begin = 0;  // code points [begin, end)
    int end = 0;
    const GlyphPiece* piece = nullptr;
    int advance = 0;
    int kern = 0;   // added before this item when it stands right of its logical predecessor
    int level = 0;  // bidi level of all its code points
};

struct Line {
    int begin = 0;  // items
    int end = 0;
    bool rtl = false;  // paragraph direction
};

bool IsNewline(char32_t cp) {
    return cp == '\n' || cp == '\r';
}

class Layouter {
public:
    Layouter(Font& font, std::string_view text, const TextGenerationSettings& settings)
        : font_(font), settings_(settings), text_(unicode::DecodeUtf8(text)) {
        scale_ = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
        pixelSize_ = std::max(1, Mathf::RoundToInt(settings.fontSize * scale_));
        metrics_ = font.Metrics(pixelSize_);
        ResolveBidi();
        Segment();
    }

    std::vector<Line> BreakLines(bool wrap) const {
        std::vector<Line> lines;
        const float maxWidth = settings_.rect.width * scale_;
        int paragraph = 0;
        for (std::size_t p = 0; paragraph <= static_cast<int>(items_.size()); ++p) {
            int end = paragraph;
            while (end < static_cast<int>(items_.size()) && items_[end].kind != Kind::Newline) ++end;
            BreakParagraph(paragraph, end, p < paragraphRtl_.size() && paragraphRtl_[p], wrap, maxWidth, lines);
            paragraph = end + 1;
        }
        return lines;
    }

    // Lays the lines out; returns the widest line in pixels.
    TextLayout Place(const std::vector<Line>& allLines, bool truncate) const {
        TextLayout layout;
        const float lineAdvance = metrics_.lineSkip * settings_.lineSpacing;
        const float rectH = settings_.rect.height * scale_, rectW = settings_.rect.width * scale_;
        int count = static_cast<int>(allLines.size());
        if (truncate) {
            // A line is kept while its em fits in the rectangle; the first always shows, so a rectangle a
            // little too short for its text never hides it altogether.
            int fit = 1;
            while (fit < count && fit * lineAdvance + pixelSize_ <= rectH + 0.5f) ++fit;
            count = std::min(count, fit);
        }
        layout.lineCount = count;
        if (count == 0) return layout;
        const float blockH = (count - 1) * lineAdvance + (metrics_.ascent - metrics_.descent);
        const int column = static_cast<int>(settings_.alignment) % 3, row = static_cast<int>(settings_.alignment) / 3;
        // Pixels from the rect's bottom-left corner.
        const float top = row == 0 ? rectH : row == 1 ? std::round((rectH + blockH) * 0.5f) : blockH;
        float widest = 0.0f;
        for (int i = 0; i < count; ++i) {
            std::vector<int> order = VisualOrder(allLines[i]);
            int width = 0;
            for (std::size_t v = 0; v < order.size(); ++v) width += KernBefore(order, v) + items_[order[v]].advance;
            widest = std::max(widest, float(width));
            const float x = column == 0 ? 0.0f : std::round((rectW - width) * (column == 1 ? 0.5f : 1.0f));
            const int baseline = Mathf::RoundToInt(top - metrics_.ascent - i * lineAdvance);
            int pen = 0;
            for (std::size_t v = 0; v < order.size(); ++v) {
                const Item& item = items_[order[v]];
                pen += KernBefore(order, v);
                const GlyphPiece* piece = item.piece;
                if (piece && piece->page >= 0 && piece->width > 0) {
                    TextGlyph glyph;
                    glyph.rect = {settings_.rect.x + (x + pen + piece->x) / scale_,
                                  settings_.rect.y + float(baseline + piece->y) / scale_, piece->width / scale_,
                                  piece->height / scale_};
                    glyph.uv = piece->uv;
                    glyph.page = piece->page;
                    glyph.color = piece->color;
                    glyph.index = item.begin;
                    glyph.line = i;
                    layout.glyphs.push_back(glyph);
                }
                pen += item.advance;
            }
        }
        layout.width = widest / scale_;
        layout.height = blockH / scale_;
        return layout;
    }

private:
    // Levels and mirrored characters, paragraph by paragraph: a newline ends a paragraph.
    void ResolveBidi() {
        const int n = static_cast<int>(text_.size());
        levels_.assign(text_.size(), 0);
        shown_ = text_;
        int begin = 0;
        while (begin <= n) {
            int end = begin;
            while (end < n && !IsNewline(text_[end])) ++end;
            BidiParagraph paragraph(std::u32string_view(text_).substr(begin, end - begin));
            std::copy(paragraph.levels().begin(), paragraph.levels().end(), levels_.begin() + begin);
            std::copy(paragraph.shown().begin(), paragraph.shown().end(), shown_.begin() + begin);
            paragraphRtl_.push_back(paragraph.rtl());
            const int base = paragraph.rtl() ? 1 : 0;
            if (end < n && text_[end] == '\r' && end + 1 < n && text_[end + 1] == '\n') levels_[end++] = base;
            if (end < n) levels_[end] = base;
            begin = end + 1;
        }
    }

    void Segment() {
        const int n = static_cast<int>(text_.size());
        int i = 0;
        while (i < n) {
            char32_t cp = text_[i];
            Item item;
            item.begin = i;
            item.level = levels_[i];
            if (IsNewline(cp)) {
                item.kind = Kind::Newline;
                i += (cp == '\r' && i + 1 < n && text_[i + 1] == '\n') ? 2 : 1;
                item.end = i;
                items_.push_back(item);
                continue;
            }
            if (unicode::IsZeroWidth(cp) || (unicode::IsMark(cp) && items_.empty())) {
                // A zero-width space is a place to break; joiners and strays outside a cluster draw nothing.
                if (cp == 0x200B) {
                    item.kind = Kind::Space;
                    item.end = i + 1;
                    items_.push_back(item);
                }
                ++i;
                continue;
            }
            if (unicode::IsSpace(cp)) {
                item.kind = Kind::Space;
                item.end = i + 1;
                int face = font_.FaceFor(cp == '\t' ? U' ' : cp);
                if (face >= 0) {
                    item.piece =
                        &font_.Piece(face, pixelSize_, std::u32string_view(&shown_[i], 1), Script::Common, false);
                    item.advance = item.piece->advance;
                } else {
                    item.advance = pixelSize_ / 3;
                }
                if (cp == '\t') {
                    item.piece = nullptr;
                    item.advance *= 4;
                }
                items_.push_back(item);
                ++i;
                continue;
            }
            // Faces and pieces take the characters as shown: a mirrored bracket is the other bracket.
            const char32_t shown = shown_[i];
            const char32_t next = i + 1 < n ? text_[i + 1] : 0;
            const int face = font_.FaceFor(shown, next);
            const Script script = unicode::ScriptOf(cp);
            int j = i + 1;
            if (face < 0) {
                while (j < n && unicode::IsMark(text_[j])) ++j;
                item.kind = Kind::Missing;
                item.piece = &font_.MissingBox(pixelSize_, cp);
            } else {
                if (font_.IsColorFace(face)) {
                    j = EmojiClusterEnd(i);
                } else if (unicode::NeedsShaping(script) && !unicode::IsDigit(cp)) {
                    // A word of a joining script is shaped as one piece, as long as it keeps one level.
                    while (j < n && levels_[j] == item.level) {
                        char32_t c = shown_[j];
                        if (unicode::IsMark(c) || c == unicode::kZwj || c == 0x200C ||
                            (unicode::ScriptOf(c) == script && !unicode::IsDigit(c) && font_.FaceFor(c) == face))
                            ++j;
                        else
                            break;
                    }
                } else {
                    while (j < n && unicode::IsMark(text_[j])) ++j;
                }
                // Shaped right to left only where the letters read so; mirroring was done above, and
                // HarfBuzz would undo it on a right-to-left bracket.
                const bool rtl = unicode::IsRightToLeft(script) && item.level % 2 == 1;
                item.piece = &font_.Piece(face, pixelSize_, std::u32string_view(&shown_[i], j - i), script, rtl);
                // Kerning between two single glyphs of one face.
                if (j == i + 1 && !items_.empty()) {
                    const Item& prev = items_.back();
                    if (prev.kind == Kind::Glyph && prev.end == i && prev.end - prev.begin == 1 &&
                        font_.FaceFor(shown_[prev.begin]) == face)
                        item.kern = font_.Kerning(face, pixelSize_, shown_[prev.begin], shown);
                }
            }
            item.end = j;
            item.advance = item.piece ? item.piece->advance : 0;
            items_.push_back(item);
            i = j;
        }
    }

    int EmojiClusterEnd(int i) const {
        const int n = static_cast<int>(text_.size());
        int j = i + 1;
        if (unicode::IsRegionalIndicator(text_[i])) return (j < n && unicode::IsRegionalIndicator(text_[j])) ? j + 1 : j;
        while (j < n) {
            char32_t c = text_[j];
            if (unicode::IsVariationSelector(c) || unicode::IsEmojiModifier(c) || unicode::IsEmojiTag(c) ||
                c == unicode::kKeycap)
                ++j;
            else if (c == unicode::kZwj && j + 1 < n)
                j += 2;
            else
                break;
        }
        return j;
    }

    char32_t First(int k) const { return text_[items_[k].begin]; }
    char32_t Last(int k) const { return text_[items_[k].end - 1]; }

    bool CanBreakBefore(int k, int lineStart) const {
        if (k <= lineStart) return false;
        const Item& item = items_[k];
        const Item& prev = items_[k - 1];
        if (item.kind == Kind::Space) return false;  // spaces stay at the end of the line they follow
        if (prev.kind == Kind::Space) return true;
        auto anywhere = [&](int i, char32_t c) {
            return unicode::BreaksAnywhere(c) || (items_[i].piece && items_[i].piece->color);
        };
        if (!anywhere(k, First(k)) && !anywhere(k - 1, Last(k - 1))) return false;
        return !unicode::NoBreakBefore(First(k)) && !unicode::NoBreakAfter(Last(k - 1));
    }

    void BreakParagraph(int begin, int end, bool rtl, bool wrap, float maxWidth, std::vector<Line>& lines) const {
        int lineStart = begin, lastBreak = -1;
        float width = 0.0f;
        for (int k = begin; k < end; ++k) {
            if (CanBreakBefore(k, lineStart)) lastBreak = k;
            const Item& item = items_[k];
            const float add = float(item.advance + (k > lineStart ? item.kern : 0));
            if (item.kind != Kind::Space && wrap && k > lineStart && width + add > maxWidth) {
                int at = lastBreak > lineStart ? lastBreak : k;
                lines.push_back({lineStart, at, rtl});
                lineStart = at;
                lastBreak = -1;
                width = 0.0f;
                for (int j = lineStart; j <= k; ++j) {
                    if (CanBreakBefore(j, lineStart)) lastBreak = j;
                    width += float(items_[j].advance + (j > lineStart ? items_[j].kern : 0));
                }
                continue;
            }
            width += add;
        }
        lines.push_back({lineStart, end, rtl});
    }

    // Item indices of a line in visual order, trailing spaces left out.
    std::vector<int> VisualOrder(const Line& line) const {
        int end = line.end;
        while (end > line.begin && items_[end - 1].kind == Kind::Space) --end;
        std::vector<BidiParagraph::Unit> units;
        units.reserve(end - line.begin);
        for (int k = line.begin; k < end; ++k) units.push_back({text_[items_[k].begin], items_[k].level});
        std::vector<int> order = BidiParagraph::VisualOrder(units, line.rtl);
        for (int& k : order) k += line.begin;
        return order;
    }

    // Kerning applies where an item follows its logical predecessor left to right.
    int KernBefore(const std::vector<int>& order, std::size_t v) const {
        return v > 0 && order[v - 1] == order[v] - 1 ? items_[order[v]].kern : 0;
    }

    Font& font_;
    const TextGenerationSettings& settings_;
    std::u32string text_;
    std::u32string shown_;  // mirrored where it reads right to left
    std::vector<int> levels_;
    std::vector<bool> paragraphRtl_;
    std::vector<Item> items_;
    float scale_ = 1.0f;
    int pixelSize_ = 1;
    FontMetrics metrics_;
};

}  // namespace

TextLayout TextGenerator::Generate(Font& font, std::string_view text, const TextGenerationSettings& settings) {
    if (text.empty()) return {};
    Layouter layouter(font, text, settings);
    auto lines = layouter.BreakLines(settings.horizontalOverflow == HorizontalWrapMode::Wrap);
    return layouter.Place(lines, settings.verticalOverflow == VerticalWrapMode::Truncate);
}

float TextGenerator::PreferredWidth(Font& font, std::string_view text, const TextGenerationSettings& settings) {
    if (text.empty()) return 0.0f;
    Layouter layouter(font, text, settings);
    return layouter.Place(layouter.BreakLines(false), false).width;
}

float TextGenerator::PreferredHeight(Font& font, std::string_view text, const TextGenerationSettings& settings) {
    if (text.empty()) return 0.0f;
    Layouter layouter(font, text, settings);
    return layouter.Place(layouter.BreakLines(settings.horizontalOverflow == HorizontalWrapMode::Wrap), false).height;
}

}  // namespace engine
