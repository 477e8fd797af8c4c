/*
 * Shows or hides one gift entry by asking GiftMgr whether the gift can be taken, and passes the
 * button's click back to it. The subclass's type() chooses the gift, with anything but Share
 * taking the rate path. Awake subscribes and OnDestroy undoes it.
 */
#include "services/gifts/OneTimeGiftComponent.h"

#include "core/assets/AssetsManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

void OneTimeGiftComponent::Awake() {
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &OneTimeGiftComponent::OnLanguage);
    GiftMgr::inst().OnGetGiftReward.Add(this, [this](GiftMgr::GiftType rewarded, std::shared_ptr<Gift>) {
        if (rewarded == type()) Fresh();
    });
    Window::SetOnClick(btn.Get(), [this] {
        if (type() == GiftMgr::GiftType::Share) {
            GiftMgr::inst().Share();
        } else {
            GiftMgr::inst().Rate();
        }
    });
}

void OneTimeGiftComponent::OnDestroy() {
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this, &OneTimeGiftComponent::OnLanguage);
    GiftMgr::inst().OnGetGiftReward.RemoveOwner(this);
}

void OneTimeGiftComponent::OnLanguage(const std::any&) {
    Fresh();
}

void OneTimeGiftComponent::Fresh() {
    GiftMgr& gifts = GiftMgr::inst();
    // With no ctrlGo set the entry hides its own object. The subscriptions last until OnDestroy,
    // so a hidden entry is still refreshed and can come back.
    engine::GameObject* target = ctrlGo ? ctrlGo.Get() : gameObject();
    const bool share = type() == GiftMgr::GiftType::Share;
    const bool can = share ? gifts.CanGetShareReward() : gifts.CanGetRateReward();
    target->SetActive(can);
    // Must stay ahead of the row's use: the row is read without a null test, relying on a true
    // answer to mean that it exists.
    if (!can) return;
    const auto& row = share ? gifts.gift_share : gifts.gift_rate;
    Window::SetText(txtDesc.Get(), share ? gifts.GetShareDesc() : gifts.GetRateDesc());
    Window::SetText(txtCount.Get(), "x" + std::to_string(row->rewardCount));
    if (engine::Image* image = icon.Get())
        image->SetSprite(AssetsManager::inst().Load<engine::Sprite>("Item/" + std::to_string(row->rewardId)));
}
