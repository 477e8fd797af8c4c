/*
 * Fills one diamond pack row from its table entry and formats its price. PurchaseWrap uses the
 * same PriceText for the store.
 */
#include "services/shop/ShopRechargeItem.h"

#include <sstream>

#include "core/assets/AssetsManager.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<ShopRechargeItem, ListItem>([](engine::TypeBuilder<ShopRechargeItem>& type) {
        type.Field("img", &ShopRechargeItem::img);
        type.Field("txt", &ShopRechargeItem::txt);
        type.Field("txtDes", &ShopRechargeItem::txtDes);
    });
}  // namespace

std::string ShopRechargeItem::PriceText(float price) {
    std::ostringstream out;
    // Stream output drops trailing zeros and keeps six significant digits: 0.99 gives "$0.99" and
    // 10 gives "$10", where std::to_string would give "10.000000".
    out << "$" << price;
    return out.str();
}

void ShopRechargeItem::OnDisplay(const std::any& datum) {
    ListItem::OnDisplay(datum);
    const auto* row = std::any_cast<std::shared_ptr<Recharge>>(&datum);
    recharge = row ? *row : nullptr;
    // Without a pack the row's picture and texts stay as they were.
    if (!recharge) return;
    if (engine::Image* image = img.Get()) {
        image->SetSprite(AssetsManager::inst().Load<engine::Sprite>(recharge->icon));
        image->SetNativeSize();
    }
    SetText(txt.Get(), PriceText(recharge->money));
    SetText(txtDes.Get(), LanguageManager::inst().GetTxt(recharge->des));
}
