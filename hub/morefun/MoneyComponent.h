#pragma once
// A currency counter: the currency's icon ("Item/" + its item id), the amount held, and an add button that
// gets more (the shop, or for hints the exchange question). Each change of its own currency shows, on the
// change text, "+5" in green (with the gain sound when one is set) or "-3" in red, moved by its tween and
// hidden at the tween's end. Placed on the hub window, the lists and the shop.

#include <memory>
#include <string>

#include "core/economy/MoneyManager.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class Image;
class Text;
}  // namespace engine
class ZinClickComponentOG;
class ZinTweenBase;
class ZinTweenPos;

class MoneyComponent : public engine::Component {
    ENGINE_COMPONENT(MoneyComponent)

public:
    // Analytics entry of the shop opened by the add button.
    std::string enterKey = "SHOP_GAME_ADD_BTN";
    MoneyManager::MoneyType moneyType = MoneyManager::Money1;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Text> txtAdd;
    engine::Color red{1, 0, 0, 1};
    engine::Color green{0, 1, 0, 1};
    engine::Ref<ZinClickComponentOG> btnAdd;
    engine::Ref<ZinTweenPos> twAdd;
    // The shop's closing asks for the banner again.
    bool hideNeedShowBanner = true;
    std::shared_ptr<engine::AudioClip> getMoneySe;

    void ResetMoneyType(MoneyManager::MoneyType _moneyType);
    void freshMoney();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ReloadIcon();
    void OnMoneyChange(int type, int change);
    void OnAddEnd(ZinTweenBase*);
};
