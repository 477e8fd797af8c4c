#include "engine/render/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Unicode.h"

namespace engine {

namespace {

using unicode::Script;

enum class Kind { Glyph, Missing, Space, Newline };
enum class Dir { L, R, EN, N };

struct Item {
    Kind kind = Kind::Glyph;
    int begin = 0;  // code points [begin, end)
    int end = 0;
    const GlyphPiece* piece = nullptr;
    int advance = 0;
    int kern = 0;  // added before this item when it follows its logical neighbour on a line
    Dir dir = Dir::N;
};

struct Line {
    int begin = 0;  // items
    int end = 0;
    bool rtl = false;  // paragraph direction
};

bool IsDigitRun(std::u32string_view text) {
    return std::all_of(text.begin(), text.end(), [](char32_t c) { return unicode::IsDigit(c); });
}

class Layouter {
public:
    Layouter(Font& font, std::string_view text, const TextGenerationSettings& settings)
        : font_(font), settings_(settings), text_(unicode::DecodeUtf8(text)) {
        scale_ = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
        pixelSize_ = std::max(1, Mathf::RoundToInt(settings.fontSize * scale_));
        metrics_ = font.Metrics(pixelSize_);
        Segment();
    }

    std::vector<Line> BreakLines(bool wrap) const {
        std::vector<Line> lines;
        const float maxWidth = settings_.rect.width * scale_;
        int paragraph = 0;
        while (paragraph <= static_cast<int>(items_.size())) {
            int end = paragraph;
            while (end < static_cast<int>(items_.size()) && items_[end].kind != Kind::Newline) ++end;
            bool rtl = ParagraphIsRtl(paragraph, end);
            BreakParagraph(paragraph, end, rtl, wrap, maxWidth, lines);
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
            for (int k : order) width += items_[k].kern + items_[k].advance;
            widest = std::max(widest, float(width));
            const float x = column == 0 ? 0.0f : std::round((rectW - width) * (column == 1 ? 0.5f : 1.0f));
            const int baseline = Mathf::RoundToInt(top - metrics_.ascent - i * lineAdvance);
            int pen = 0;
            for (int k : order) {
                const Item& item = items_[k];
                pen += item.kern;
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
    void Segment() {
        const int n = static_cast<int>(text_.size());
        int i = 0;
        while (i < n) {
            char32_t cp = text_[i];
            Item item;
            item.begin = i;
            if (cp == '\n' || cp == '\r') {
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
                    item.piece = &font_.Piece(face, pixelSize_, std::u32string_view(&text_[i], 1), Script::Common, false);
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
            const char32_t next = i + 1 < n ? text_[i + 1] : 0;
            const int face = font_.FaceFor(cp, next);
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
                    // A word of a joining script is shaped as one piece.
                    while (j < n) {
                        char32_t c = text_[j];
                        if (unicode::IsMark(c) || c == unicode::kZwj || c == 0x200C ||
                            (unicode::ScriptOf(c) == script && !unicode::IsDigit(c) && font_.FaceFor(c) == face))
                            ++j;
                        else
                            break;
                    }
                } else {
                    while (j < n && unicode::IsMark(text_[j])) ++j;
                }
                const bool rtl = unicode::IsRightToLeft(script) && !unicode::IsDigit(cp);
                item.piece = &font_.Piece(face, pixelSize_, std::u32string_view(&text_[i], j - i), script, rtl);
                // Kerning between two single glyphs of one face.
                if (j == i + 1 && !items_.empty()) {
                    const Item& prev = items_.back();
                    if (prev.kind == Kind::Glyph && prev.end == i && prev.end - prev.begin == 1 &&
                        font_.FaceFor(text_[prev.begin]) == face)
                        item.kern = font_.Kerning(face, pixelSize_, text_[prev.begin], cp);
                }
            }
            item.end = j;
            item.advance = item.piece ? item.piece->advance : 0;
            std::u32string_view run(&text_[i], j - i);
            if (IsDigitRun(run))
                item.dir = Dir::EN;
            else if (item.kind == Kind::Missing || script == Script::Common)
                item.dir = Dir::N;
            else
                item.dir = unicode::IsRightToLeft(script) ? Dir::R : Dir::L;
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

    bool ParagraphIsRtl(int begin, int end) const {
        for (int k = begin; k < end; ++k) {
            if (items_[k].dir == Dir::L) return false;
            if (items_[k].dir == Dir::R) return true;
        }
        return false;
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
        const int count = end - line.begin;
        std::vector<int> order(count);
        if (count == 0) return order;
        // Strong directions (digits count as right-to-left next to right-to-left text), then neutrals take
        // the direction around them when both sides agree, else the paragraph's.
        const int base = line.rtl ? 1 : 0;
        std::vector<int> level(count);
        std::vector<Dir> strong(count, Dir::N);
        Dir previous = line.rtl ? Dir::R : Dir::L;
        for (int i = 0; i < count; ++i) {
            Dir d = items_[line.begin + i].dir;
            if (d == Dir::EN) d = (line.rtl || previous == Dir::R) ? Dir::EN : Dir::L;
            if (d == Dir::L || d == Dir::R) previous = d;
            strong[i] = d;
        }
        for (int i = 0; i < count; ++i) {
            Dir d = strong[i];
            if (d == Dir::N) {
                Dir before = line.rtl ? Dir::R : Dir::L, after = before;
                for (int k = i - 1; k >= 0; --k)
                    if (strong[k] != Dir::N) {
                        before = strong[k] == Dir::EN ? Dir::R : strong[k];
                        break;
                    }
                for (int k = i + 1; k < count; ++k)
                    if (strong[k] != Dir::N) {
                        after = strong[k] == Dir::EN ? Dir::R : strong[k];
                        break;
                    }
                d = before == after ? before : (line.rtl ? Dir::R : Dir::L);
            }
            if (d == Dir::EN) level[i] = 2;
            else if (d == Dir::R) level[i] = 1;
            else level[i] = base == 0 ? 0 : 2;
        }
        for (int i = 0; i < count; ++i) order[i] = line.begin + i;
        const int maxLevel = *std::max_element(level.begin(), level.end());
        for (int lvl = maxLevel; lvl >= 1; --lvl) {
            for (int i = 0; i < count;) {
                if (level[i] < lvl) {
                    ++i;
                    continue;
                }
                int j = i;
                while (j < count && level[j] >= lvl) ++j;
                std::reverse(order.begin() + i, order.begin() + j);
                std::reverse(level.begin() + i, level.begin() + j);
                i = j;
            }
        }
        return order;
    }

    Font& font_;
    const TextGenerationSettings& settings_;
    std::u32string text_;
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
