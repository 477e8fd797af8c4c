/*
 * Swaps a UI image's sprite to suit the language. Awake applies it and subscribes to the broadcast
 * language change, each broadcast applies it again, and OnDestroy ends the subscription.
 */
#include "core/language/ZinLanguageImage.h"

#include "core/assets/AssetsManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinLanguageImage>([](auto& type) {
    type.Field("key", &ZinLanguageImage::key);
    type.Field("img", &ZinLanguageImage::img);
});
}  // namespace

void ZinLanguageImage::Agree() {
    if (!img) img = GetComponent<engine::Image>();
    // The hook is static, so one function serves every instance; the test comes first because
    // calling an empty std::function throws.
    if (!GetSpriteName) return;
    auto sprite = AssetsManager::inst().Load<engine::Sprite>(GetSpriteName(key));
    engine::Image* image = img.Get();
    // A failed load keeps the picture and size shown before.
    if (!sprite || !image) return;
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

void ZinLanguageImage::Awake() {
    Agree();
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &ZinLanguageImage::OnLanguageChanged);
}

void ZinLanguageImage::OnDestroy() {
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this, &ZinLanguageImage::OnLanguageChanged);
}

void ZinLanguageImage::OnLanguageChanged(const std::any&) { Agree(); }
