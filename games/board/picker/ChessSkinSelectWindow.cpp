/*
 * Passes the caller's skin groups and callback to the skin carousel and redraws it when a skin is
 * unlocked, on top of the base frame's counters and buttons.
 */
#include "games/board/picker/ChessSkinSelectWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/board/skins/ChessSkinSelectComponent.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessSkinSelectWindow, ChessPickWindow>();
}  // namespace

void ChessSkinSelectWindow::DoInit() {
    skinSelectCom = ChildBinder::Get<ChessSkinSelectComponent>(this, "skinSelectCom");
    // The carousel is already bound here, since the base init connects the unlock handler that
    // redraws it.
    ChessPickWindow::DoInit();
}

void ChessSkinSelectWindow::SetDataAndShow(int idx, std::vector<ChessSkinGroupData> _skins,
                                           std::function<void(int)> onSetSkin) {
    if (ChessSkinSelectComponent* carousel = skinSelectCom.Get())
        carousel->SetData(idx, std::move(_skins), std::move(onSetSkin));
    // Show comes last so that DoShow finds the carousel already holding this caller's groups.
    Show();
}

void ChessSkinSelectWindow::DoShow() {
    ChessPickWindow::DoShow();
    if (ChessSkinSelectComponent* carousel = skinSelectCom.Get()) carousel->Show();
}

void ChessSkinSelectWindow::FreshCarousel() {
    if (ChessSkinSelectComponent* carousel = skinSelectCom.Get()) carousel->FreshSkin();
}

std::function<void()> ChessSkinSelectWindow::ShopHideAction() {
    // Captures nothing, so it can still run if this window has been destroyed by the time the shop
    // closes.
    return [] { HubSlots::AdsWrap::ShowBanner(); };
}

void ChessSkinSelectWindow::ListenUnlock() {
    // The unlocked skin's name is ignored; the carousel redraws its current entry whichever skin
    // it was.
    OtherGameSkinMgr::inst().OnUnlockSkin.Add(this, [this](const std::string&) { FreshCarousel(); });
}

void ChessSkinSelectWindow::StopListeningUnlock() {
    OtherGameSkinMgr::inst().OnUnlockSkin.RemoveOwner(this);
}
