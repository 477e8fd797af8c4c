#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/BidiParagraph.h"
#include "engine/render/Unicode.h"

namespace engine {
namespace {

std::vector<int> Levels(const char* text) {
    return BidiParagraph(unicode::DecodeUtf8(text)).levels();
}

TEST(BidiParagraph, ResolvesDirectionAndLevels) {
    struct Case {
        const char* text;
        bool rtl;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {"ab 1", false, {0, 0, 0, 0}},
        {"", false, {}},
        {"12 #", false, {0, 0, 0, 0}},  // no strong character: left to right
        // "#", "%" and "$" stick to a number that reads left to right one level up ...
        {"#10 س", true, {2, 2, 2, 1, 1}},
        {"10% س", true, {2, 2, 2, 1, 1}},
        {"$5 س", true, {2, 2, 1, 1}},
        // ... but after an Arabic letter the number counts as an Arabic one, and the signs side with the text.
        {"سم #10", true, {1, 1, 1, 1, 2, 2}},
        {"س 10%", true, {1, 1, 2, 2, 1}},
        {"س ١٢", true, {1, 1, 2, 2}},  // Arabic-Indic digits too
        // A number after a Latin word in Arabic belongs to the Latin run.
        {"س ab 1", true, {1, 1, 2, 2, 2, 2}},
        // Brackets around a number in Arabic take the Arabic direction.
        {"س (1)", true, {1, 1, 1, 2, 1}},
        {"a س b", false, {0, 0, 1, 0, 0}},
        {"1 س", true, {2, 1, 1}},  // the first strong character decides, not the first character
    };
    for (const auto& c : cases) {
        BidiParagraph paragraph(unicode::DecodeUtf8(c.text));
        EXPECT_EQ(paragraph.rtl(), c.rtl) << c.text;
        EXPECT_EQ(paragraph.levels(), c.levels) << c.text;
    }
    // Joiners inside an Arabic word keep the word's level, so it is shaped as one piece.
    EXPECT_EQ(Levels("س\u200Dس\u200Cس"), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(BidiParagraph, MirrorsOnlyWhereTextReadsRightToLeft) {
    EXPECT_EQ(BidiParagraph(U"(س) <").shown(), U")س( >");
    EXPECT_EQ(BidiParagraph(U"(a) <").shown(), U"(a) <");
    // Latin brackets inside Arabic keep their glyphs.
    EXPECT_EQ(BidiParagraph(U"س (a)").shown(), U"س )a(");
    EXPECT_EQ(BidiParagraph(U"س a(b)").shown(), U"س a(b)");
}

TEST(BidiParagraph, OrdersALineLeftToRightOnScreen) {
    using Unit = BidiParagraph::Unit;
    struct Case {
        std::vector<Unit> line;
        bool rtl;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{}, true, {}},
        {{{U'a', 0}, {U'b', 0}}, false, {0, 1}},
        {{{U'س', 1}, {U' ', 1}, {U'1', 2}, {U'2', 2}}, true, {2, 3, 1, 0}},
        {{{U'a', 0}, {U'س', 1}, {U'ص', 1}, {U'b', 0}}, false, {0, 2, 1, 3}},
        // Spaces ending the line take the paragraph's level: in a right-to-left line they stand leftmost.
        {{{U'a', 2}, {U' ', 2}}, true, {1, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(BidiParagraph::VisualOrder(c.line, c.rtl), c.order);
}

}  // namespace
}  // namespace engine
