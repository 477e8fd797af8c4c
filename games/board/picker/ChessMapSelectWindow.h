#pragma once
// The board map window of ludo and snakes and ladders ("chessmapselectwindow"): the hub's map carousel with
// the diamond counters. The carousel calls the caller's callback with the chosen map's index.

#include <functional>
#include <memory>
#include <vector>

#include "core/table/OtherGameMaps.h"
#include "games/board/picker/ChessPickWindow.h"

class MapSelectComponent;

class ChessMapSelectWindow : public ChessPickWindow {
    ENGINE_COMPONENT(ChessMapSelectWindow)

public:
    static ChessMapSelectWindow* inst() { return Window::Inst<ChessMapSelectWindow>(); }

    engine::Ref<MapSelectComponent> mapSelectCom;

    // The current map index, the maps and the callback go to the carousel; then a plain show.
    void SetDataAndShow(int idx, std::vector<std::shared_ptr<OtherGameMaps>> _maps, std::function<void(int)> onSetMap);

protected:
    void DoInit() override;
    void DoShow() override;
    void FreshCarousel() override;
    void ListenUnlock() override;
    void StopListeningUnlock() override;
};
