#pragma once
// The piece-skin window of ludo and snakes and ladders ("chessskinselectwindow"): the skin carousel with the
// diamond counters. The carousel calls the caller's callback with the chosen group's index; the caller
// stores it, re-skins its pieces and hides the window.

#include <functional>
#include <vector>

#include "games/board/picker/ChessPickWindow.h"
#include "games/board/skins/ChessSkinGroupData.h"

class ChessSkinSelectComponent;

class ChessSkinSelectWindow : public ChessPickWindow {
    ENGINE_COMPONENT(ChessSkinSelectWindow)

public:
    static ChessSkinSelectWindow* inst() { return Window::Inst<ChessSkinSelectWindow>(); }

    engine::Ref<ChessSkinSelectComponent> skinSelectCom;

    void SetDataAndShow(int idx, std::vector<ChessSkinGroupData> _skins, std::function<void(int)> onSetSkin);

protected:
    void DoInit() override;
    void DoShow() override;
    void FreshCarousel() override;
    // The banner comes back when the shop closes.
    std::function<void()> ShopHideAction() override;
    void ListenUnlock() override;
    void StopListeningUnlock() override;
};
