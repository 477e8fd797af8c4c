/*
 * Fills one goods row from its table entry. OnDisplay keeps the entry in goods, then sets the
 * pictures and the translated texts.
 */
#include "services/shop/ShopGoodsItem.h"

#include "core/assets/AssetsManager.h"
#include "core/economy/ItemManager.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/catalogue/ItemMgrWrap.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ShopGoodsItem, ListItem>([](engine::TypeBuilder<ShopGoodsItem>& type) {
    type.Field("img", &ShopGoodsItem::img);
    type.Field("moneyIcon", &ShopGoodsItem::moneyIcon);
    type.Field("txtTitle", &ShopGoodsItem::txtTitle);
    type.Field("txtMoney", &ShopGoodsItem::txtMoney);
    type.Field("txtDes", &ShopGoodsItem::txtDes);
});
}  // namespace

void ShopGoodsItem::OnDisplay(const std::any& datum) {
    ListItem::OnDisplay(datum);
    const auto* row = std::any_cast<std::shared_ptr<ShopGoods>>(&datum);
    // A datum of another type clears goods, so the row does not keep an earlier entry; the
    // pictures and texts are then left untouched.
    goods = row ? *row : nullptr;
    if (!goods) return;
    auto& language = LanguageManager::inst();
    if (engine::Image* image = img.Get()) {
        image->SetSprite(AssetsManager::inst().Load<engine::Sprite>(goods->icon));
        // The native size comes from the sprite, so this has to follow SetSprite.
        image->SetNativeSize();
    }
    SetText(txtMoney.Get(), std::to_string(goods->money));
    SetText(txtTitle.Get(), language.GetTxt(goods->title));
    if (engine::Text* des = txtDes.Get()) des->SetText(language.GetTxt(goods->des));
    // The currency's icon is found in two steps: money type to item id, then item id to icon.
    if (engine::Image* icon = moneyIcon.Get())
        icon->SetSprite(AssetsManager::inst().Load<engine::Sprite>(
            ItemManager::GetIcon(ItemMgrWrap::MoneyTypeToItemId(goods->money_type))));
}
