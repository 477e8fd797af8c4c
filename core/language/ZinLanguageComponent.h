#pragma once
// Shows the localised text of `key` on a UI text (its own when `txt` is not set), when created and again on
// every language change. Without a text object it does nothing.

#include <any>
#include <string>

#include "engine/gui/Text.h"
#include "engine/scene/Component.h"

class ZinLanguageComponent : public engine::Component {
    ENGINE_COMPONENT(ZinLanguageComponent)

public:
    std::string key;
    engine::Ref<engine::Text> txt;

    // Finds the text when unset and writes GetTxt(key) in the current language.
    virtual void Agree();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(const std::any& payload);
};
