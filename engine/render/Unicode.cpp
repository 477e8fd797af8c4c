/*
 * Decodes and encodes UTF-8 and answers questions about single characters for text layout, from
 * fixed tables and range tests. The range classes share a binary search that needs sorted tables,
 * while the two punctuation lists are scanned in whatever order they stand. ScriptOf maps a
 * character to a script, and the direction, shaping and tag functions then work on that script
 * alone. No state is kept between calls. The classes overlap, so one character can pass several
 * tests, and a caller has to ask the narrower question first.
 */
#include "engine/render/Unicode.h"

#include <algorithm>
#include <iterator>

namespace engine::unicode {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The search finds the first range that starts after cp, so the one before it is the only range
// that can hold cp. With kMarks, 0x0484 stops at 0x0591, steps back to 0x0483-0x0489 and matches;
// 0x05BE steps back to 0x0591-0x05BD and fails on the end.
template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t cp) {
    // Ranges are sorted: binary search for the last range starting at or before cp.
    auto it = std::upper_bound(std::begin(ranges), std::end(ranges), cp,
                               [](char32_t value, const Range& r) { return value < r.first; });
    // cp lies before the first range; stepping back from here would leave the array.
    if (it == std::begin(ranges)) return false;
    --it;
    return cp <= it->last;
}

// Both ends of a range are included. The range tables must stay ascending and free of overlaps, or
// InRanges misses entries without any error. The variation selectors and the keycap mark U+20E3
// are covered here too, so IsMark is true for them.
constexpr Range kMarks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0903},
    {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF},
};

// The no-break spaces U+00A0 and U+202F are included, so IsSpace alone does not say that a line
// may break there. Line feed is absent, and the zero-width space U+200B is in the next table.
constexpr Range kSpaces[] = {
    {0x0009, 0x0009}, {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// The soft hyphen U+00AD counts as zero width as well, and U+200B-U+200F takes in the joiner kZwj.
constexpr Range kZeroWidth[] = {
    {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x200B, 0x200F}, {0x202A, 0x202E},
    {0x2060, 0x2064}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF},
};

// CJK punctuation is in these ranges too, so a break also has to pass NoBreakBefore and
// NoBreakAfter. Hangul syllables (from U+AC00) are not listed.
constexpr Range kBreaksAnywhere[] = {
    {0x2E80, 0x2FDF}, {0x3000, 0x303F}, {0x3040, 0x30FF}, {0x31F0, 0x31FF}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}, {0x20000, 0x2FFFF},
};

// Regional indicators and skin tones fall inside these ranges, so sequence parts need their own
// tests. A character such as U+2764 is absent, and counts as emoji only through a following
// U+FE0F.
constexpr Range kEmojiPresentationRanges[] = {
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
    {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
    {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
    {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
    {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
    {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F320},
    {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3},
    {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC},
    {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596},
    {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC}, {0x1F6D0, 0x1F6D2},
    {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB},
    {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FAFF},
};

// InList scans this from the front, so unlike the range tables it may take new entries anywhere.
constexpr char32_t kNoBreakBefore[] = {
    U'!', U')', U',', U'.', U':', U';', U'?', U']', U'}', U'»', U'’', U'”', U'‥', U'…', U'、', U'。',
    U'〉', U'》', U'」', U'』', U'】', U'〕', U'〗', U'〙', U'〞', U'〟', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ',
    U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ゝ', U'ゞ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ',
    U'ョ', U'ヮ', U'ヵ', U'ヶ', U'・', U'ー', U'ヽ', U'ヾ', U'々', U'！', U'）', U'，', U'．', U'：', U'；',
    U'？', U'］', U'｝', U'｡', U'｣', U'､',
};

constexpr char32_t kNoBreakAfter[] = {
    U'(', U'[', U'{', U'«', U'‘', U'“', U'〈', U'《', U'「', U'『', U'【', U'〔', U'〖', U'〘', U'〝', U'（',
    U'［', U'｛', U'｢',
};

template <std::size_t N>
bool InList(const char32_t (&list)[N], char32_t cp) {
    return std::find(std::begin(list), std::end(list), cp) != std::end(list);
}

}  // namespace

// Each bad byte yields one U+FFFD and moves on by one byte only, so valid text after a broken
// sequence survives: E2 41 42 gives U+FFFD, 'A', 'B'. The reserve is enough, since no character
// takes less than one byte.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length. Continuation bytes (0x80-0xBF)
        // and 0xF8 upward match no pattern and get 0.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // The second test catches a sequence cut off by the end of the text, before the loop below
        // could read past it.
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte; each continuation byte then adds six. For E2 82
        // AC: 0x2, then 0x82, then 0x20AC.
        char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are invalid too.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by length and holds the smallest value that needs that many bytes. C0 80
        // decodes to 0, below 0x80, so it is refused and becomes two U+FFFD.
        if (!valid || cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

// Values UTF-8 cannot carry are written as U+FFFD, so the output stays well formed. U+20AC takes
// the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The reserve is exact for ASCII only; other text makes the string grow.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

// The first tests give only an upper bound and rely on the returns above them, so their order
// matters. Blocks that no test names, such as U+0530-U+058F, end as Common.
Script ScriptOf(char32_t cp) {
    // Setting bit 0x20 folds capitals onto small letters: 'A' 0x41 becomes 0x61. The neighbours
    // stay outside, as '@' becomes 0x60 and '[' becomes 0x7B.
    if (cp < 0x80) return ((cp | 0x20) >= 'a' && (cp | 0x20) <= 'z') ? Script::Latin : Script::Common;
    // U+00D7 and U+00F7 are the multiplication and division signs, which sit among the accented
    // letters.
    if (cp < 0x0250) return (cp >= 0xC0 && cp != 0xD7 && cp != 0xF7) ? Script::Latin : Script::Common;
    if (cp < 0x0300) return Script::Latin;  // IPA and spacing modifiers
    if (cp < 0x0370) return Script::Common;  // combining marks take the script of their base
    if (cp < 0x0400) return Script::Greek;
    if (cp < 0x0530) return Script::Cyrillic;
    if (cp >= 0x0590 && cp < 0x0600) return Script::Hebrew;
    if ((cp >= 0x0600 && cp < 0x0780) || (cp >= 0x08A0 && cp < 0x0900)) return Script::Arabic;
    if (cp >= 0x0900 && cp < 0x0980) return Script::Devanagari;
    if (cp >= 0x0980 && cp < 0x0E00) return Script::Indic;
    if (cp >= 0x0E00 && cp < 0x0E80) return Script::Thai;
    if (cp >= 0x1100 && cp < 0x1200) return Script::Hangul;
    if (cp >= 0x1E00 && cp < 0x1F00) return Script::Latin;  // Vietnamese precomposed letters live here
    if (cp >= 0x1F00 && cp < 0x2000) return Script::Greek;
    if (cp >= 0x2C60 && cp < 0x2C80) return Script::Latin;
    if (cp >= 0x2E80 && cp < 0x2FE0) return Script::Han;
    // Ideographic marks and numerals inside the CJK punctuation block, the rest of which stays
    // Common.
    if (cp == 0x3005 || cp == 0x3007 || (cp >= 0x3021 && cp <= 0x3029) || (cp >= 0x3038 && cp <= 0x303B))
        return Script::Han;
    if (cp >= 0x3040 && cp < 0x30A0) return Script::Hiragana;
    // The last range is the halfwidth katakana, far from the main block.
    if ((cp >= 0x30A0 && cp < 0x3100) || (cp >= 0x31F0 && cp < 0x3200) || (cp >= 0xFF66 && cp < 0xFFA0))
        return Script::Katakana;
    if ((cp >= 0x3130 && cp < 0x3190) || (cp >= 0xA960 && cp < 0xA980) || (cp >= 0xAC00 && cp < 0xD800))
        return Script::Hangul;
    if ((cp >= 0x3400 && cp < 0x4DC0) || (cp >= 0x4E00 && cp < 0xA000) || (cp >= 0xF900 && cp < 0xFB00))
        return Script::Han;
    if (cp >= 0xA720 && cp < 0xA800) return Script::Latin;
    if (cp >= 0xA8E0 && cp < 0xA900) return Script::Devanagari;
    if (cp >= 0xFB1D && cp < 0xFB50) return Script::Hebrew;
    if ((cp >= 0xFB50 && cp < 0xFE00) || (cp >= 0xFE70 && cp < 0xFF00)) return Script::Arabic;
    if (cp >= 0x20000 && cp < 0x30000) return Script::Han;
    return Script::Common;
}

// The final return covers a value outside the enumerators; with no default case, compilers can
// warn when a new script is not handled.
const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Latin: return "Latn";
        case Script::Greek: return "Grek";
        case Script::Cyrillic: return "Cyrl";
        case Script::Arabic: return "Arab";
        case Script::Hebrew: return "Hebr";
        case Script::Devanagari: return "Deva";
        case Script::Indic: return "Zyyy";  // several scripts: let the font's default shaping decide
        case Script::Thai: return "Thai";
        case Script::Han: return "Hani";
        case Script::Hiragana: return "Hira";
        case Script::Katakana: return "Kana";
        case Script::Hangul: return "Hang";
        case Script::Common: return "Zyyy";
    }
    return "Zyyy";
}

bool IsRightToLeft(Script script) { return script == Script::Arabic || script == Script::Hebrew; }

bool NeedsShaping(Script script) {
    return script == Script::Arabic || script == Script::Hebrew || script == Script::Devanagari ||
           script == Script::Indic || script == Script::Thai;
}

bool IsMark(char32_t cp) { return InRanges(kMarks, cp); }
bool IsSpace(char32_t cp) { return InRanges(kSpaces, cp); }
bool IsZeroWidth(char32_t cp) { return InRanges(kZeroWidth, cp); }
// Both ranges are in kMarks as well, so a caller that treats selectors apart from marks must test
// this first.
bool IsVariationSelector(char32_t cp) { return (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF); }
bool IsEmojiModifier(char32_t cp) { return cp >= 0x1F3FB && cp <= 0x1F3FF; }
bool IsRegionalIndicator(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }
bool IsEmojiTag(char32_t cp) { return cp >= 0xE0020 && cp <= 0xE007F; }
bool HasEmojiPresentation(char32_t cp) { return InRanges(kEmojiPresentationRanges, cp); }
bool BreaksAnywhere(char32_t cp) { return InRanges(kBreaksAnywhere, cp); }
bool NoBreakBefore(char32_t cp) { return InList(kNoBreakBefore, cp); }
bool NoBreakAfter(char32_t cp) { return InList(kNoBreakAfter, cp); }

}  // namespace engine::unicode
