#pragma once
// The few Unicode facts text layout needs: UTF-8, scripts (for shaping and right-to-left runs), marks that
// join the previous character, emoji sequence parts and line-break classes. Tables cover the scripts the app
// shows; anything else is treated as plain left-to-right text.

#include <string>
#include <string_view>

namespace engine::unicode {

// Invalid bytes decode as U+FFFD, one per byte.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view text);

enum class Script {
    Common,  // spaces, punctuation, digits, symbols, emoji
    Latin,
    Greek,
    Cyrillic,
    Arabic,
    Hebrew,
    Devanagari,
    Indic,  // the other Brahmic scripts of India
    Thai,
    Han,
    Hiragana,
    Katakana,
    Hangul,
};

Script ScriptOf(char32_t cp);
// ISO 15924 tag for HarfBuzz ("Latn", "Arab", ...).
const char* ScriptTag(Script script);
bool IsRightToLeft(Script script);
// Scripts whose letters change shape with their neighbours: shaped a word at a time.
bool NeedsShaping(Script script);

// Combining marks and other code points that belong to the character before them.
bool IsMark(char32_t cp);
bool IsSpace(char32_t cp);
bool IsZeroWidth(char32_t cp);  // ZWSP, ZWNJ, ZWJ, word joiner, BOM, bidi marks and controls
inline bool IsAsciiDigit(char32_t cp) { return cp >= '0' && cp <= '9'; }
// ASCII and Arabic-Indic digits: never shaped into an Arabic word, since numbers read left to right.
inline bool IsDigit(char32_t cp) {
    return IsAsciiDigit(cp) || (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9);
}

// Emoji sequence parts.
bool IsVariationSelector(char32_t cp);
bool IsEmojiModifier(char32_t cp);  // skin tones
bool IsRegionalIndicator(char32_t cp);
bool IsEmojiTag(char32_t cp);
// Shown as a colour emoji even without U+FE0F.
bool HasEmojiPresentation(char32_t cp);
inline constexpr char32_t kZwj = 0x200D;
inline constexpr char32_t kEmojiPresentation = 0xFE0F;
inline constexpr char32_t kKeycap = 0x20E3;

// Line breaks: CJK ideographs and kana may break between any two characters, except before closing
// punctuation and small kana, and after opening punctuation.
bool BreaksAnywhere(char32_t cp);
bool NoBreakBefore(char32_t cp);
bool NoBreakAfter(char32_t cp);

}  // namespace engine::unicode
