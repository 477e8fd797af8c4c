/*
 * Keeps one on-screen amount in step with MoneyManager and shows each change as a short moving
 * text. Awake wires the button, the tween's end and the manager's event; after that OnMoneyChange
 * drives the display. freshMoney is the common repaint, used on enabling, on a change of currency
 * and on each matching money change.
 */
#include "hub/morefun/MoneyComponent.h"

#include "core/assets/AssetsManager.h"
#include "core/audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/slots/HubSlots.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenPos.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MoneyComponent>([](engine::TypeBuilder<MoneyComponent>& type) {
    type.Field("enterKey", &MoneyComponent::enterKey);
    type.Field("moneyType", &MoneyComponent::moneyType);
    type.Field("icon", &MoneyComponent::icon);
    type.Field("txt", &MoneyComponent::txt);
    type.Field("txtAdd", &MoneyComponent::txtAdd);
    type.Field("red", &MoneyComponent::red);
    type.Field("green", &MoneyComponent::green);
    type.Field("btnAdd", &MoneyComponent::btnAdd);
    type.Field("twAdd", &MoneyComponent::twAdd);
    type.Field("hideNeedShowBanner", &MoneyComponent::hideNeedShowBanner);
    type.Field("getMoneySe", &MoneyComponent::getMoneySe);
});
}  // namespace

void MoneyComponent::Awake() {
    if (ZinClickComponentOG* add = btnAdd.Get()) {
        // The handler reads moneyType and enterKey at the click, so ResetMoneyType needs no new
        // binding.
        add->OnClick = [this](engine::GameObject*) {
            std::function<void()> onHide;
            if (hideNeedShowBanner) onHide = [] { HubSlots::AdsWrap::ShowBanner(); };
            OtherGameWrap::OpenGetMoneyWindow(moneyType, std::move(onHide), enterKey);
        };
    }
    if (ZinTweenPos* tw = twAdd.Get()) tw->OnEnd.Add(this, &MoneyComponent::OnAddEnd);
    ReloadIcon();
    // Held from Awake to OnDestroy, not from enable to disable, so OnDestroy must remove exactly
    // this pair of object and method.
    MoneyManager::inst().OnMoneyChange.Add(this, &MoneyComponent::OnMoneyChange);
}

void MoneyComponent::OnDestroy() {
    MoneyManager::inst().OnMoneyChange.Remove(this, &MoneyComponent::OnMoneyChange);
}

void MoneyComponent::OnEnable() {
    freshMoney();
}

void MoneyComponent::ResetMoneyType(MoneyManager::MoneyType _moneyType) {
    moneyType = _moneyType;
    ReloadIcon();
    freshMoney();
}

void MoneyComponent::ReloadIcon() {
    const std::string path = "Item/" + std::to_string(ItemMgrWrap::MoneyTypeToItemId(moneyType));
    if (engine::Image* image = icon.Get()) image->SetSprite(AssetsManager::inst().Load<engine::Sprite>(path));
}

void MoneyComponent::freshMoney() {
    if (engine::Text* t = txt.Get()) t->SetText(std::to_string(MoneyManager::inst().GetMoney(moneyType)));
    // Hides a change text left over from before, for instance when the counter was disabled before
    // its tween ended.
    if (engine::Text* t = txtAdd.Get()) t->gameObject()->SetActive(false);
}

void MoneyComponent::OnMoneyChange(int type, int change) {
    if (type != moneyType) return;
    // Must come before the change text is switched on, because freshMoney switches that text off.
    freshMoney();
    engine::Text* add = txtAdd.Get();
    ZinTweenPos* tw = twAdd.Get();
    // Without the tween nothing would hide the text again, so it is shown only when both are
    // there. This exit also skips the gain sound.
    if (!add || !tw || change == 0) return;
    add->gameObject()->SetActive(true);
    add->SetColor(change > 0 ? green : red);
    // std::to_string writes a minus but no plus, so 5 needs the sign added to give "+5" while -3
    // already gives "-3".
    add->SetText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    // A second change during the movement starts it over with the new text; the two amounts are
    // not added up.
    tw->PlayFromStart();
    if (change > 0 && getMoneySe)
        if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(getMoneySe);
}

void MoneyComponent::OnAddEnd(ZinTweenBase*) {
    if (engine::Text* t = txtAdd.Get()) t->gameObject()->SetActive(false);
}
