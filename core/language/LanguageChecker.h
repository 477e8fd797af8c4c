#pragma once
// Maps the device's system language (engine::Application, which --lang overrides) to a LanguageType.

#include <functional>

#include "core/language/LanguageType.h"
#include "core/entry/SingerObject.h"
#include "engine/platform/SystemLanguage.h"

class LanguageChecker : public SingerObject<LanguageChecker> {
public:
    // The result of the last Init.
    LanguageType lt = LanguageType::EN;
    // When set, replaces the system mapping. Nothing in this app sets it.
    std::function<LanguageType()> GetLanguageType;

    void Init();

    // Arabic, Chinese (plain or simplified), Traditional Chinese, Dutch, Japanese, Korean, Portuguese,
    // Russian and Vietnamese have their own columns; every other language reads English.
    static LanguageType FromSystemLanguage(engine::SystemLanguage language);
};
