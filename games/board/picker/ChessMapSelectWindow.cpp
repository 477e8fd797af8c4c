/*
 * Passes the caller's maps and callback to the map carousel and redraws it when a map is unlocked,
 * on top of the base frame's counters and buttons.
 */
#include "games/board/picker/ChessMapSelectWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "hub/maps/MapSelectComponent.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/windows/ChildBinder.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessMapSelectWindow, ChessPickWindow>();
}  // namespace

void ChessMapSelectWindow::DoInit() {
    // Bound before the base init, which calls ListenUnlock and so connects the handler that uses
    // the carousel.
    mapSelectCom = ChildBinder::Get<MapSelectComponent>(this, "mapSelectCom");
    ChessPickWindow::DoInit();
}

void ChessMapSelectWindow::SetDataAndShow(int idx, std::vector<std::shared_ptr<OtherGameMaps>> _maps,
                                          std::function<void(int)> onSetMap) {
    // The data goes in before Show, because DoShow starts the carousel on it.
    if (MapSelectComponent* carousel = mapSelectCom.Get())
        carousel->SetData(idx, std::move(_maps), std::move(onSetMap));
    Show();
}

void ChessMapSelectWindow::DoShow() {
    ChessPickWindow::DoShow();
    if (MapSelectComponent* carousel = mapSelectCom.Get()) carousel->Show();
}

void ChessMapSelectWindow::FreshCarousel() {
    if (MapSelectComponent* carousel = mapSelectCom.Get()) carousel->FreshMap();
}

void ChessMapSelectWindow::ListenUnlock() {
    OtherGameMapMgr::inst().OnUnlockMap.Add(this, [this](int) { FreshCarousel(); });
}

void ChessMapSelectWindow::StopListeningUnlock() {
    // The handler captures a bare this, so it has to be gone before the window is.
    OtherGameMapMgr::inst().OnUnlockMap.RemoveOwner(this);
}
