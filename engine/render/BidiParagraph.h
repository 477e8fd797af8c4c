#pragma once
// The Unicode Bidirectional Algorithm for one paragraph, through FriBidi: the paragraph's direction, each
// code point's resolved level (bracket pairs included), the characters to show (mirrored where they read
// right to left) and, once the paragraph is broken into lines, each line's visual order.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BidiParagraph {
public:
    // One piece of a line that keeps a single level (a glyph, a cluster, a shaped word).
    struct Unit {
        char32_t first = 0;  // its first code point: spaces at the end of a line fall back to the paragraph's level
        int level = 0;
    };

    // `text` holds no line separator. The direction comes from its first strong character, left to right when
    // it has none.
    explicit BidiParagraph(std::u32string_view text);

    bool rtl() const { return rtl_; }
    // Even levels read left to right, odd ones right to left.
    const std::vector<int>& levels() const { return levels_; }
    // The text with its mirrored characters swapped ("(" for ")") where they read right to left.
    const std::u32string& shown() const { return shown_; }

    // Indices into `line` in visual order, left to right on the screen.
    static std::vector<int> VisualOrder(std::span<const Unit> line, bool rtl);

private:
    bool rtl_ = false;
    std::vector<int> levels_;
    std::u32string shown_;
};

}  // namespace engine
