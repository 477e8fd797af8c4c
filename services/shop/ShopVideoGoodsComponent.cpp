/*
 * Sells goods for a watched video. SetData fills the entry, OnClick asks for the video, and the
 * purchase waits for the shared AdsWrap event, which calls OnLookVideo. Stock and grant belong to
 * ShopGoodsMgr; this entry just shows the count.
 */
#include "services/shop/ShopVideoGoodsComponent.h"

#include "core/assets/AssetsManager.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "hub/dialogs/UnlockDialog.h"
#include "services/ads/AdsWrap.h"
#include "services/shop/ShopGoodsMgr.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<ShopVideoGoodsComponent>([](engine::TypeBuilder<ShopVideoGoodsComponent>& type) {
        type.Field("goodsImg", &ShopVideoGoodsComponent::goodsImg);
        type.Field("txtTitle", &ShopVideoGoodsComponent::txtTitle);
        type.Field("txtDes", &ShopVideoGoodsComponent::txtDes);
        type.Field("txtRemain", &ShopVideoGoodsComponent::txtRemain);
        type.Field("txtCount", &ShopVideoGoodsComponent::txtCount);
        type.Field("btn", &ShopVideoGoodsComponent::btn);
    });
}  // namespace

void ShopVideoGoodsComponent::Awake() {
    Window::SetOnClick(btn.Get(), [this] { OnClick(); });
    // The event is static and outlives this component, so OnDestroy has to remove the same
    // listener.
    AdsWrap::OnLookVideo.Add(this, &ShopVideoGoodsComponent::OnLookVideo);
}

void ShopVideoGoodsComponent::OnDestroy() {
    AdsWrap::OnLookVideo.Remove(this, &ShopVideoGoodsComponent::OnLookVideo);
}

void ShopVideoGoodsComponent::SetData(std::shared_ptr<ShopGoods> row) {
    // Null is stored too: taps and watched videos then do nothing, while the old texts stay.
    goods = std::move(row);
    if (!goods) return;
    auto& language = LanguageManager::inst();
    Window::SetText(txtTitle.Get(), language.GetTxt(goods->title));
    Window::SetText(txtDes.Get(), language.GetTxt(goods->des));
    Window::SetText(txtCount.Get(), "x" + std::to_string(goods->value));
    if (engine::Image* image = goodsImg.Get()) image->SetSprite(AssetsManager::inst().Load<engine::Sprite>(goods->icon));
    FreshRemain();
}

void ShopVideoGoodsComponent::FreshRemain() {
    if (!goods) return;
    // Read from the manager each time, so after midnight the refilled count appears at the next
    // refresh.
    const int remain = ShopGoodsMgr::inst().GetRemain(goods->id);
    Window::SetText(txtRemain.Get(),
                    UnlockDialog::Fill(LanguageManager::inst().GetTxt("剩余购买次数：{0}"), {std::to_string(remain)}));
}

void ShopVideoGoodsComponent::OnClick() {
    if (!goods) return;
    // The tap reserves nothing; the count drops in Buy, after the video.
    if (ShopGoodsMgr::inst().GetRemain(goods->id) != 0) {
        AdsWrap::ShowVideo(RewardAdType, "ADS_SHOP_ITEM");
        return;
    }
    MessageBoxManager::inst().ShowMessageTip(LanguageManager::inst().GetTxt("购买次数不足"), 1.5f);
}

void ShopVideoGoodsComponent::OnLookVideo(int type) {
    // The event also reports videos of other reward types. An entry that is hidden when the video
    // ends buys nothing.
    if (type != RewardAdType || !goods || !gameObject()->activeInHierarchy()) return;
    // Buy checks the stock again, since it may have changed since the tap. It has finished when it
    // returns, so the refresh below shows the new count, such as 2 after 3.
    ShopGoodsMgr::inst().Buy(goods->id);
    FreshRemain();
}
