#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextGenerator.h"
#include "engine/render/Unicode.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

TextGenerationSettings Box(float width, float height, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextGenerationSettings s;
    s.fontSize = 20;
    s.rect = {0, 0, width, height};
    s.alignment = alignment;
    return s;
}

// The line each code point index landed on.
int LineOfIndex(const TextLayout& layout, int index) {
    for (const auto& g : layout.glyphs)
        if (g.index == index) return g.line;
    return -1;
}

TEST(TextLayout, WrapsAtSpacesCjkAndNewlines) {
    Font& font = *Font::Default();
    const float word = TextGenerator::PreferredWidth(font, "aaaa", Box(1000, 100));
    const float space = TextGenerator::PreferredWidth(font, "aaaa a", Box(1000, 100)) - word -
                        TextGenerator::PreferredWidth(font, "a", Box(1000, 100));
    struct Case {
        const char* text;
        float width;
        int lines;
        int index;  // a code point index ...
        int line;   // ... and the line it must be on
    };
    const Case cases[] = {
        {"aaaa aaaa aaaa", word * 2 + space + 1, 2, 10, 1},  // two words fit, the third wraps
        {"aaaa aaaa   ", word * 2 + space + 1, 1, 5, 0},     // trailing spaces never wrap
        {"aaaaaaaaaaaa", word + 1, 3, 4, 1},                 // one long word breaks where it must
        {"一二三四五六", 0, 6, 5, 5},                         // CJK breaks between any two characters
        {"a\nb\n\nc", 1000, 4, 5, 3},                         // newlines, an empty line included
    };
    for (const auto& c : cases) {
        auto settings = Box(c.width > 0 ? c.width : TextGenerator::PreferredWidth(font, "一", Box(1000, 100)) + 1, 1000);
        auto layout = TextGenerator::Generate(font, c.text, settings);
        EXPECT_EQ(layout.lineCount, c.lines) << c.text;
        EXPECT_EQ(LineOfIndex(layout, c.index), c.line) << c.text;
    }
    // No line starts with a closing mark: "。" pulls the character before it to the next line.
    const float cjk = TextGenerator::PreferredWidth(font, "一二", Box(1000, 100));
    auto layout = TextGenerator::Generate(font, "一二三。", Box(cjk + 1, 1000));
    EXPECT_EQ(LineOfIndex(layout, 2), 1);
    EXPECT_EQ(LineOfIndex(layout, 3), 1);
    // Overflow keeps one line.
    auto overflow = Box(10, 1000);
    overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(TextGenerator::Generate(font, "aaaa aaaa aaaa", overflow).lineCount, 1);
}

TEST(TextLayout, AlignsSpacesAndTruncatesLines) {
    Font& font = *Font::Default();
    auto right = TextGenerator::Generate(font, "Hi", Box(300, 100, TextAnchor::UpperRight));
    float maxX = 0;
    for (const auto& g : right.glyphs) maxX = std::max(maxX, g.rect.xMax());
    EXPECT_NEAR(maxX, 300, 3);
    auto centre = TextGenerator::Generate(font, "Hi", Box(300, 100, TextAnchor::MiddleCenter));
    float minX = 1e9f, maxC = 0, minY = 1e9f, maxY = 0;
    for (const auto& g : centre.glyphs) {
        minX = std::min(minX, g.rect.xMin()), maxC = std::max(maxC, g.rect.xMax());
        minY = std::min(minY, g.rect.yMin()), maxY = std::max(maxY, g.rect.yMax());
    }
    EXPECT_NEAR((minX + maxC) / 2, 150, 3);
    EXPECT_NEAR((minY + maxY) / 2, 50, 6);
    auto lower = TextGenerator::Generate(font, "x", Box(300, 100, TextAnchor::LowerLeft));
    EXPECT_LT(lower.glyphs[0].rect.yMin(), 20);

    // Line spacing scales the distance between baselines.
    auto baselineGap = [&](float spacing) {
        auto s = Box(300, 1000);
        s.lineSpacing = spacing;
        auto l = TextGenerator::Generate(font, "x\nx", s);
        return l.glyphs[0].rect.y - l.glyphs[1].rect.y;
    };
    EXPECT_NEAR(baselineGap(2.0f), baselineGap(1.0f) * 2, 1.0f);

    // Truncation keeps the lines whose em fits (the first always); overflow keeps them all.
    auto box = Box(300, 30);
    EXPECT_EQ(TextGenerator::Generate(font, "a\nb\nc", box).lineCount, 1);
    box.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextGenerator::Generate(font, "a\nb\nc", box).lineCount, 3);
    EXPECT_EQ(TextGenerator::Generate(font, "a\nb", Box(300, 10)).lineCount, 1);
    EXPECT_GT(TextGenerator::PreferredHeight(font, "a\nb\nc", Box(300, 30)), 60);
}

TEST(TextLayout, RasterisesAtTheScreenScaleAndCachesPieces) {
    Font& font = *Font::Default();
    auto settings = Box(1000, 200);
    settings.scaleFactor = 2.0f;
    auto big = TextGenerator::Generate(font, "Cached text 42", settings);
    const int rasterized = font.stats().rasterized;
    auto again = TextGenerator::Generate(font, "Cached text 42", settings);
    EXPECT_EQ(font.stats().rasterized, rasterized);  // every piece came from the atlas
    ASSERT_EQ(big.glyphs.size(), again.glyphs.size());
    // Local units are half the pixels at scale 2: the same text at scale 1 has about the same local size.
    settings.scaleFactor = 1.0f;
    auto small = TextGenerator::Generate(font, "Cached text 42", settings);
    EXPECT_NEAR(big.width, small.width, small.width * 0.08f);
    EXPECT_GT(font.stats().rasterized, rasterized);  // another size is another piece
}

TEST(TextLayout, MissingGlyphsAndBrokenChainsDegradeVisibly) {
    testing::LogCapture log;
    auto font = Font::Create("Broken", {"", "/nonexistent/font.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    ASSERT_TRUE(font);
    EXPECT_EQ(font->faceCount(), 1);
    EXPECT_EQ(log.warnings().size(), 2u);  // one for each unusable entry

    // A code point in no font is a box, logged once however often it appears.
    auto layout = TextGenerator::Generate(*font, "a\uE000b\uE000", Box(1000, 100));
    EXPECT_EQ(layout.glyphs.size(), 4u);
    TextGenerator::Generate(*font, "\uE000", Box(1000, 100));
    EXPECT_EQ(log.warnings().size(), 3u);
    // Chinese is missing from this chain too: boxes, not a crash.
    EXPECT_EQ(TextGenerator::Generate(*font, "你好", Box(1000, 100)).glyphs.size(), 2u);

    // A chain with no usable file still lays out boxes.
    auto none = Font::Create("None", {"/nonexistent/a.ttf"});
    EXPECT_EQ(TextGenerator::Generate(*none, "ab", Box(1000, 100)).glyphs.size(), 2u);
    EXPECT_TRUE(log.HasError("no usable font file"));
}

TEST(TextLayout, ClustersStayWhole) {
    Font& font = *Font::Default();
    struct Case {
        const char* text;
        std::size_t pieces;
    };
    const Case cases[] = {
        {"e\u0301", 1},                  // a letter with a combining accent
        {"👍🏽", 1},                     // emoji with a skin tone
        {"👨‍👩‍👧", 1},                  // a joined family
        {"🇧🇷🇳🇱", 2},                  // two flags
        {"क्षत्रिय", 1},                   // one shaped Devanagari word
        {"مرحبا", 1},                     // one joined Arabic word
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextGenerator::Generate(font, c.text, Box(1000, 100)).glyphs.size(), c.pieces) << c.text;
}

// A line's pieces left to right on the screen, each written as its code points in logical order (so a
// mirrored bracket reads as typed), spaces left out.
std::string Visual(const TextLayout& layout, std::string_view utf8, int line = 0) {
    const std::u32string text = unicode::DecodeUtf8(utf8);
    std::vector<TextGlyph> glyphs;
    for (const auto& g : layout.glyphs)
        if (g.line == line) glyphs.push_back(g);
    std::sort(glyphs.begin(), glyphs.end(), [](const TextGlyph& a, const TextGlyph& b) { return a.rect.x < b.rect.x; });
    std::string out;
    for (const auto& g : glyphs) {
        int end = static_cast<int>(text.size());
        for (const auto& other : layout.glyphs)
            if (other.index > g.index) end = std::min(end, other.index);
        for (int i = g.index; i < end; ++i)
            if (!unicode::IsSpace(text[i]) && text[i] != '\n' && !unicode::IsZeroWidth(text[i]))
                unicode::AppendUtf8(out, text[i]);
    }
    return out;
}

TextGenerationSettings OneLine() {
    auto s = Box(2000, 100);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    return s;
}

// Arabic words, named so the expectations read in screen order whatever the editor does with them.
const std::string kYou = "لديك", kStars = "نجوم", kSale = "خصم", kOnly = "فقط", kHi = "مرحبا", kFriend = "صديقي";

TEST(TextLayout, RightToLeftLinesOrderNumbersSignsAndLatin) {
    Font& font = *Font::Default();
    struct Case {
        std::string text;
        std::string screen;  // left to right
    };
    const Case cases[] = {
        // Signs lead or follow a number as typed where it opens the line or follows Latin ...
        {Concat("#10 ", kStars), Concat(kStars, "#10")},
        {Concat("50% ", kSale), Concat(kSale, "50%")},
        {Concat("$5 ", kOnly), Concat(kOnly, "$5")},
        {Concat(kHi, " Level #10"), Concat("Level#10", kHi)},
        // ... and read with the Arabic text, right of the number, after an Arabic word.
        {Concat(kYou, " #10 ", kStars), Concat(kStars, "10#", kYou)},
        {Concat(kSale, " 50%"), Concat("%50", kSale)},
        {Concat(kOnly, " $5"), Concat("5$", kOnly)},
        {Concat(kHi, " ١٢٣"), Concat("١٢٣", kHi)},
        {Concat("(", kHi, ")"), Concat(")", kHi, "(")},  // brackets swap places and glyphs
        {Concat(kHi, " (10)"), Concat(")10(", kHi)},
        {Concat(kHi, " Memory 2 ", kFriend), Concat(kFriend, "Memory2", kHi)},  // Latin keeps its order
        {Concat("Play ", kHi, " ", kFriend, " now 3"), Concat("Play", kFriend, kHi, "now3")},
        {Concat(kHi, " \u2066Level 12\u2069"), Concat("Level12", kHi)},  // an isolate draws nothing
        {"Hello, world 42! (ok)", "Hello,world42!(ok)"},                 // plain Latin is untouched
        {"123 #", "123#"},
    };
    testing::LogCapture log;
    for (const auto& c : cases)
        EXPECT_EQ(Visual(TextGenerator::Generate(font, c.text, OneLine()), c.text), c.screen) << c.text;
    EXPECT_TRUE(log.warnings().empty());  // no control character fell back to a box

    // A bracket that reads right to left is drawn with its mirror's glyph: "(" shows as ")".
    auto glyphOf = [&](const std::string& text, char32_t cp) {
        const std::u32string u = unicode::DecodeUtf8(text);
        auto layout = TextGenerator::Generate(font, text, OneLine());
        for (const auto& g : layout.glyphs)
            if (u[g.index] == cp) return g.uv;
        ADD_FAILURE() << "no glyph for the bracket in " << text;
        return Rect{};
    };
    const std::string arabic = Concat(kHi, " (", kFriend, ")");
    EXPECT_EQ(glyphOf(arabic, U'('), glyphOf("a)", U')'));
    EXPECT_EQ(glyphOf(arabic, U')'), glyphOf("(a", U'('));
    EXPECT_EQ(glyphOf("(a)", U'('), glyphOf("(a", U'('));
}

TEST(TextLayout, RightToLeftParagraphsBreakBeforeTheyReorder) {
    Font& font = *Font::Default();
    // Each paragraph takes its own direction.
    const std::string twoParagraphs = Concat("Hi 5\n", kHi, " 5\n\n");
    auto layout = TextGenerator::Generate(font, twoParagraphs, OneLine());
    EXPECT_EQ(layout.lineCount, 4);
    EXPECT_EQ(Visual(layout, twoParagraphs, 0), "Hi5");
    EXPECT_EQ(Visual(layout, twoParagraphs, 1), Concat("5", kHi));
    EXPECT_TRUE(TextGenerator::Generate(font, "", OneLine()).glyphs.empty());
    EXPECT_EQ(TextGenerator::Generate(font, "\n", OneLine()).lineCount, 2);

    // Wrapped right-to-left text: the first words fill the first line, read from its right end.
    const std::string words = Concat(kYou, " ", kStars, " ", kHi, " #7");
    const float two = TextGenerator::PreferredWidth(font, Concat(kYou, " ", kStars), Box(2000, 100));
    auto wrapped = TextGenerator::Generate(font, words, Box(two + 2, 1000));
    ASSERT_EQ(wrapped.lineCount, 2);
    EXPECT_EQ(Visual(wrapped, words, 0), Concat(kStars, kYou));
    EXPECT_EQ(Visual(wrapped, words, 1), Concat("7#", kHi));
}

TEST(TextLayout, RightToLeftLinesKeepTheirAlignment) {
    Font& font = *Font::Default();
    const std::string text = Concat(kYou, " #10");
    struct Case {
        TextAnchor alignment;
        float expectedLeft;  // -1: check the right edge instead
        float expectedRight;
    };
    const float width = TextGenerator::PreferredWidth(font, text, Box(2000, 100));
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, width},
        {TextAnchor::UpperRight, 400 - width, 400},
        {TextAnchor::MiddleCenter, (400 - width) / 2, (400 + width) / 2},
    };
    for (const auto& c : cases) {
        auto layout = TextGenerator::Generate(font, text, Box(400, 100, c.alignment));
        float minX = 1e9f, maxX = -1e9f;
        for (const auto& g : layout.glyphs) minX = std::min(minX, g.rect.xMin()), maxX = std::max(maxX, g.rect.xMax());
        EXPECT_NEAR(minX, c.expectedLeft, 3) << static_cast<int>(c.alignment);
        EXPECT_NEAR(maxX, c.expectedRight, 3) << static_cast<int>(c.alignment);
    }
}

}  // namespace
}  // namespace engine
