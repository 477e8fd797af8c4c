#pragma once
// Every user text by key from the Language table, in the current language. The language is chosen once at
// start-up (the system language, unless a choice saved in the settings wins) and changes only through
// SetLanguageType, which saves it and announces the change: OnLanguageChange, then "OnLanguageChange" on
// EventBroader (open texts and windows) and on EventDispatcher (the house adverts), both without payload.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/language/LanguageType.h"
#include "core/entry/SingerObject.h"
#include "core/table/Language.h"
#include "engine/base/Event.h"

class LanguageManager : public SingerObject<LanguageManager> {
public:
    static constexpr std::string_view OnLanguageChangeKey = "OnLanguageChange";
    // Preferences keys of the chosen language.
    static constexpr std::string_view kLanguageTypeKey = "_languageType";
    static constexpr std::string_view kLanguageChangedKey = "_language_changeed";

    // When set, replaces the column lookup for keys present in the table. Nothing in this app sets it.
    std::function<std::string(std::string_view key, LanguageType type)> GetTxtLogic;
    engine::Event<> OnLanguageChange;
    // Choose the language from the system language at start-up.
    bool UseSystemLanguage = true;
    // With the system language in use, a language chosen in the settings (and saved) wins at the next start.
    bool CanChangeWhenUseSystem = true;

    // Chooses the language and indexes the table, once; later calls return at once.
    void Init();
    bool isInit() const { return isInit_; }

    // The text of key in the current language; the empty text for an empty key, the key itself when the
    // table lacks it.
    std::string GetTxt(std::string_view key);
    std::string GetTxt(std::string_view key, LanguageType type);

    LanguageType languageType() const { return languageType_; }
    // Applies, saves and announces the language, also when it is the current one.
    void SetLanguageType(LanguageType type);

    // The texts of "English", "CN" and "HANT" in Chinese, English and Japanese, built once.
    const std::vector<std::string>& GetLanguageTitleArray();

    // The text of a row in a language's column (English for values outside the twelve).
    static const std::string& Column(const Language& row, LanguageType type);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::unordered_map<std::string, std::shared_ptr<Language>, KeyHash, std::equal_to<>> languages_;
    bool isInit_ = false;
    LanguageType languageType_ = LanguageType::EN;
    std::vector<std::string> titles_;
};
