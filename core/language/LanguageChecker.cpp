/*
 * Picks the language from the GetLanguageType hook if it is set, otherwise from the device, and
 * keeps it in lt until Init is called again.
 */
#include "core/language/LanguageChecker.h"

#include "engine/platform/Application.h"

using engine::SystemLanguage;

void LanguageChecker::Init() {
    lt = GetLanguageType ? GetLanguageType() : FromSystemLanguage(engine::Application::systemLanguage());
}

// Static and without state, so it can be asked about a language without touching lt.
LanguageType LanguageChecker::FromSystemLanguage(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Arabic: return LanguageType::ALB;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return LanguageType::CN;
        case SystemLanguage::ChineseTraditional: return LanguageType::HANT;
        case SystemLanguage::Dutch: return LanguageType::HL;
        case SystemLanguage::Japanese: return LanguageType::JPN;
        case SystemLanguage::Korean: return LanguageType::KOR;
        case SystemLanguage::Portuguese: return LanguageType::PTY;
        case SystemLanguage::Russian: return LanguageType::RUS;
        case SystemLanguage::Vietnamese: return LanguageType::YN;
        // English itself arrives here too, along with every language not named above.
        default: return LanguageType::EN;
    }
}
