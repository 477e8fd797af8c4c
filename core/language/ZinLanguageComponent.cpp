/*
 * Writes the text of key in the current language to a UI text. Awake does it once and then
 * subscribes to the broadcast language change, each broadcast runs Agree again, and OnDestroy
 * unsubscribes with the same key, object and method that Awake passed.
 */
#include "core/language/ZinLanguageComponent.h"

#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinLanguageComponent>([](auto& type) {
    type.Field("key", &ZinLanguageComponent::key);
    type.Field("txt", &ZinLanguageComponent::txt);
});
}  // namespace

void ZinLanguageComponent::Agree() {
    // The component found is kept in txt, so later language changes skip the lookup.
    if (!txt) txt = GetComponent<engine::Text>();
    if (engine::Text* text = txt.Get()) text->SetText(LanguageManager::inst().GetTxt(key));
}

void ZinLanguageComponent::Awake() {
    Agree();
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &ZinLanguageComponent::OnLanguageChanged);
}

void ZinLanguageComponent::OnDestroy() {
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this,
                                     &ZinLanguageComponent::OnLanguageChanged);
}

void ZinLanguageComponent::OnLanguageChanged(const std::any&) { Agree(); }
