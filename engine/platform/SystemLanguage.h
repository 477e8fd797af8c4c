#pragma once
// The device's language, named the way the app maps it to a text column.

#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,  // no script or region given
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    Filipino,
    French,
    German,
    Hindi,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};

// From a POSIX locale or language tag: "zh_TW.UTF-8", "zh-Hant", "pt_BR", "ja". Taiwan, Hong Kong, Macau and
// the Hant script read as Traditional Chinese; mainland, Singapore and Hans as Simplified; "C", "POSIX" and
// unknown codes as Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
std::string_view ToString(SystemLanguage language);

}  // namespace engine
