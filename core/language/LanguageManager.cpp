/*
 * Chooses the current language once, indexes the text rows by key and answers lookups from that
 * index. Init runs from a startup slot or from the first GetTxt, whichever comes first. A change
 * of language is saved and then announced through the event systems; the index holds whole rows,
 * so it needs no rebuilding.
 */
#include "core/language/LanguageManager.h"

#include <charconv>

#include "core/events/EventBroader.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageChecker.h"
#include "core/entry/StartupSteps.h"
#include "engine/base/Log.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"

namespace {

const bool kStartupSlot =
    StartupSteps::Fill("LanguageManager::Init", [](ProjectEntry&) { LanguageManager::inst().Init(); });

// The packaged default language, read only when the system language is not in use.
LanguageType PackagedDefault() {
    auto asset = engine::Resources::TryLoad<engine::TextAsset>("languageSet");
    // A missing asset means CN, while an asset that doesn't parse means the value 0.
    if (!asset) return LanguageType::CN;
    int value = 0;
    const std::string& text = asset->text;
    auto begin = text.data();
    while (begin < text.data() + text.size() && (*begin == ' ' || *begin == '\n')) ++begin;
    // from_chars does not skip leading blanks, hence the loop above; text after the digits is
    // ignored, so "3" with a line break reads as 3.
    if (std::from_chars(begin, text.data() + text.size(), value).ec != std::errc{}) {
        engine::LogError("LanguageManager: languageSet is not a whole number; using 0");
        value = 0;
    }
    return static_cast<LanguageType>(value);
}

}  // namespace

void LanguageManager::Init() {
    if (isInit_) return;
    // Set before the work, so a call coming back into Init during it returns at once.
    isInit_ = true;
    if (UseSystemLanguage) {
        LanguageChecker& checker = LanguageChecker::inst();
        checker.Init();
        languageType_ = checker.lt;
        // A saved choice beats the system language only if changing is allowed and SetLanguageType
        // has marked a change.
        if (CanChangeWhenUseSystem && engine::Prefs::GetInt(kLanguageChangedKey) == 1)
            languageType_ = static_cast<LanguageType>(engine::Prefs::GetInt(kLanguageTypeKey, 0));
    } else if (engine::Prefs::HasKey(kLanguageTypeKey)) {
        languageType_ = static_cast<LanguageType>(engine::Prefs::GetInt(kLanguageTypeKey, 0));
    } else {
        languageType_ = PackagedDefault();
    }
    languages_.clear();
    // The list must be filled by now, as rows added later are not picked up. For a repeated key
    // the last row wins.
    for (const auto& row : LanguageList::inst().list) languages_[row->key] = row;
}

std::string LanguageManager::GetTxt(std::string_view key) {
    Init();
    return GetTxt(key, languageType_);
}

std::string LanguageManager::GetTxt(std::string_view key, LanguageType type) {
    Init();
    if (key.empty()) return {};
    auto it = languages_.find(key);
    // An unknown key is returned as its own text, and GetTxtLogic is not asked about it.
    if (it == languages_.end()) return std::string(key);
    if (GetTxtLogic) return GetTxtLogic(key, type);
    return Column(*it->second, type);
}

void LanguageManager::SetLanguageType(LanguageType type) {
    // The new language is stored before anyone is told, so listeners calling GetTxt already get
    // the new texts.
    languageType_ = type;
    engine::Prefs::SetInt(kLanguageTypeKey, static_cast<int>(type));
    engine::Prefs::SetInt(kLanguageChangedKey, 1);
    OnLanguageChange();
    EventBroader::inst().BroadEvent(OnLanguageChangeKey);
    EventDispatcher::inst().DispatchEvent(OnLanguageChangeKey);
}

const std::vector<std::string>& LanguageManager::GetLanguageTitleArray() {
    // Each title is read in a fixed language, so the list built on the first call stays valid
    // after a language change.
    if (titles_.empty()) {
        titles_ = {GetTxt("English", LanguageType::CN), GetTxt("CN", LanguageType::EN),
                   GetTxt("HANT", LanguageType::JPN)};
    }
    return titles_;
}

const std::string& LanguageManager::Column(const Language& row, LanguageType type) {
    switch (type) {
        case LanguageType::CN: return row.cn;
        case LanguageType::EN: return row.en;
        case LanguageType::JPN: return row.JPN;
        case LanguageType::KOR: return row.KOR;
        case LanguageType::HL: return row.HL;
        case LanguageType::HANT: return row.HANT;
        case LanguageType::RUS: return row.RUS;
        case LanguageType::ALB: return row.ALB;
        case LanguageType::FLB: return row.FLB;
        case LanguageType::YN: return row.YN;
        case LanguageType::PTY: return row.PTY;
        case LanguageType::YD: return row.YD;
    }
    // Reached by numbers outside the enum, which the casts from saved or packaged values let
    // through.
    return row.en;
}
