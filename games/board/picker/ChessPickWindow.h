#pragma once
// The shared frame of the board games' map and skin windows: a close button, the diamond and hint counters
// with their add buttons (both open the shop), and a redraw of the carousel whenever the diamonds change or
// the hub reports an unlock. Each window is destroyed when hidden, so every opening starts from the caller's
// data.

#include <functional>

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class Text;
}

class ChessPickWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(ChessPickWindow)

public:
    static constexpr const char* kShopEntry = "SHOP_GAME_ADD_BTN";

    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<engine::Text> txtHint;
    engine::Ref<ZinClickComponentOG> btnAddHint;
    engine::Ref<engine::Text> txtMoney;
    engine::Ref<ZinClickComponentOG> btnAddMoney;

    void FreshMoney();

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

    // The carousel draws its current entry again.
    virtual void FreshCarousel() {}
    // What runs when the shop opened from here closes; none by default.
    virtual std::function<void()> ShopHideAction() { return {}; }
    // Listening to the hub's unlock event of this window's kind, and stopping.
    virtual void ListenUnlock() {}
    virtual void StopListeningUnlock() {}

private:
    void OpenShop();
};
