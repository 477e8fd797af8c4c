/*
 * Runs FriBidi over a paragraph in two stages. The constructor resolves direction and levels and
 * mirrors characters while the text is still whole; VisualOrder later orders each broken line from
 * the levels its units carry. When FriBidi fails, an error is logged and the text stays in logical
 * order.
 */
#include "engine/render/BidiParagraph.h"

#include <fribidi.h>

#include <limits>
#include <numeric>

#include "engine/base/Log.h"

namespace engine {

// Levels start at 0 and shown_ as the plain text, so each early return leaves a usable
// left-to-right paragraph.
BidiParagraph::BidiParagraph(std::u32string_view text) : levels_(text.size(), 0), shown_(text) {
    if (text.empty()) return;
    // FriBidi counts in a signed type; a longer text would overflow the cast below.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<FriBidiStrIndex>::max())) {
        LogError("BidiParagraph: paragraph too long, laid out left to right");
        return;
    }
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    // A neutral start lets the first strong character decide; the call writes the resolved
    // direction back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        LogError("BidiParagraph: FriBidi could not resolve the levels, laid out left to right");
        return;
    }
    rtl_ = FRIBIDI_IS_RTL(direction);
    // Mirrors only characters at odd levels, so it has to follow the level step.
    fribidi_shape_mirroring(levels.data(), length, chars.data());
    for (std::size_t i = 0; i < text.size(); ++i) {
        levels_[i] = levels[i];
        shown_[i] = static_cast<char32_t>(chars[i]);
    }
}

// Levels {0, 1, 1, 0} in a left-to-right line give {0, 2, 1, 3}: the right-to-left pair swaps and
// its neighbours stay.
std::vector<int> BidiParagraph::VisualOrder(std::span<const Unit> line, bool rtl) {
    std::vector<int> order(line.size());
    std::iota(order.begin(), order.end(), 0);
    if (line.empty()) return order;
    // Each unit stands for its code points: one level, so reordering units is reordering their characters.
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        types[i] = fribidi_get_bidi_type(line[i].first);
        levels[i] = static_cast<FriBidiLevel>(line[i].level);
    }
    // FriBidi permutes this map along with the line, so it must start as the identity. order stays
    // untouched for the failure path.
    std::vector<FriBidiStrIndex> map(order.begin(), order.end());
    if (fribidi_reorder_line(0, types.data(), static_cast<FriBidiStrIndex>(line.size()), 0,
                             rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR, levels.data(), nullptr, map.data()) == 0) {
        LogError("BidiParagraph: FriBidi could not reorder a line, left in logical order");
        return order;
    }
    for (std::size_t i = 0; i < line.size(); ++i) order[i] = map[i];
    return order;
}

}  // namespace engine
