/*
 * Runs the show and hide cycle that the derived cards build on. A derived card calls Reveal, fills
 * its content and then calls PlayShowTween; Hide plays the same tween in reverse and switches the
 * object off at its end. Awake calls the derived WireButtons, whose buttons pass through one gate,
 * so a press on one also holds back the others.
 */
#include "games/english/cards/EnglishCard.h"

#include "core/assets/AssetsManager.h"
#include "core/audio/SoundManager.h"
#include "core/utils/UtilsTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenBase.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishCard>([](engine::TypeBuilder<EnglishCard>& type) {
    type.Field("icon", &EnglishCard::icon);
    type.Field("txtWord", &EnglishCard::txtWord);
    type.Field("tw", &EnglishCard::tw);
});
}  // namespace

void EnglishCard::Awake() {
    WireButtons();
}

void EnglishCard::Gated(ZinClickComponentOG* button, std::function<void()> action) {
    if (!button) return;
    Window::SetOnClick(button, [this, action = std::move(action)] {
        if (gate_.Accept(UtilsTime::GetMonotonicMilSecond())) action();
    });
}

bool EnglishCard::Reveal(bool hasData) {
    if (!hasData) {
        Hide();
        return false;
    }
    isHiding = false;
    gameObject()->SetActive(true);
    return true;
}

void EnglishCard::PlayShowTween() {
    ZinTweenBase* tween = tw.Get();
    if (!tween) {
        // Without a tween the show ends at once, so a listener that waits for the end is not left
        // waiting.
        if (OnShowTwEnd) OnShowTwEnd();
        return;
    }
    tween->isRever = false;
    tween->Play(tween->duration, [this](ZinTweenBase*) {
        if (OnShowTwEnd) OnShowTwEnd();
    }, 0.0f);
}

void EnglishCard::Hide() {
    // The isHiding test keeps a second call from restarting the reverse tween.
    if (!gameObject()->activeSelf() || isHiding) return;
    isHiding = true;
    auto done = [this] {
        gameObject()->SetActive(false);
        isHiding = false;
        // Raised last, when the card's own state is settled, as the handler may destroy the window
        // holding it.
        if (OnHide) OnHide();
    };
    ZinTweenBase* tween = tw.Get();
    if (!tween) {
        done();
        return;
    }
    tween->isRever = true;
    tween->Play(tween->duration, [done](ZinTweenBase*) { done(); }, 0.0f);
}

void EnglishCard::Say(const std::string& path) {
    if (SoundManager* sound = SoundManager::inst())
        sound->PlaySeMust(AssetsManager::inst().Load<engine::AudioClip>(path));
}
