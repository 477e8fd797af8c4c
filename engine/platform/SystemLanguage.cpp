/*
 * Turns a locale name into a SystemLanguage and a SystemLanguage into its English name. The locale
 * is cut at its encoding or modifier, lowered and split at the first separator. The first part is
 * looked up in a table, except for "zh", where the later parts choose between the Chinese
 * variants.
 */
#include "engine/platform/SystemLanguage.h"

#include "engine/base/AsciiText.h"

#include <cctype>
#include <string>

namespace engine {
namespace {

struct Code {
    std::string_view code;
    SystemLanguage language;
};

// Codes are lower case because the lookup compares them with a lowered tag. "zh" is absent since
// it is handled before the table is searched; "fil" and "tl" share one language.
constexpr Code kCodes[] = {
    {"ar", SystemLanguage::Arabic},     {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
    {"fil", SystemLanguage::Filipino},  {"tl", SystemLanguage::Filipino},   {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"hi", SystemLanguage::Hindi},      {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
    {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese},
};

// Looks for a script or region that means Traditional. For "_tw", "tw" is found at 1 after a
// separator and ends at 3, the size of rest, so it counts.
SystemLanguage Chinese(std::string_view rest) {
    // rest holds the tag's later parts, lower case, each preceded by a separator: "_tw", "-hant-hk".
    for (std::string_view trad : {"hant", "tw", "hk", "mo"}) {
        // A hit inside a longer part is rejected, and the search goes on one character later in
        // case a whole part follows.
        for (std::size_t pos = rest.find(trad); pos != std::string_view::npos; pos = rest.find(trad, pos + 1)) {
            bool startsPart = pos > 0 && (rest[pos - 1] == '_' || rest[pos - 1] == '-');
            std::size_t end = pos + trad.size();
            bool endsPart = end == rest.size() || rest[end] == '_' || rest[end] == '-';
            if (startsPart && endsPart) return SystemLanguage::ChineseTraditional;
        }
    }
    // A bare "zh" stays undecided; any other part without a Traditional match reads as Simplified.
    return rest.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Drop the encoding and modifier: "zh_TW.UTF-8@euro".
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string tag = ToLowerAscii(locale);
    std::size_t split = tag.find_first_of("_-");
    // Without a separator split is npos, and substr then takes the whole tag. Both views point
    // into tag, so they are valid only while it lives.
    std::string_view language = std::string_view(tag).substr(0, split);
    // The separator stays at the front of rest, which Chinese needs to recognise where the first
    // part starts: "zh_tw" gives "_tw".
    std::string_view rest = split == std::string::npos ? std::string_view{} : std::string_view(tag).substr(split);
    if (language == "zh") return Chinese(rest);
    for (const auto& c : kCodes) {
        if (c.code == language) return c.language;
    }
    // "C" and "POSIX" end here too, as "c" and "posix" match no code.
    return SystemLanguage::Unknown;
}

std::string_view ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown: return "Unknown";
        case SystemLanguage::Arabic: return "Arabic";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Dutch: return "Dutch";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Filipino: return "Filipino";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Hindi: return "Hindi";
        case SystemLanguage::Indonesian: return "Indonesian";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Thai: return "Thai";
        case SystemLanguage::Turkish: return "Turkish";
        case SystemLanguage::Vietnamese: return "Vietnamese";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace engine
