#pragma once
// The piece-skin window of tic-tac-toe ("sharpchessskinwindow"): the skin window on a layout of its own.

#include "games/board/picker/ChessSkinSelectWindow.h"

class SharpChessSkinWindow : public ChessSkinSelectWindow {
    ENGINE_COMPONENT(SharpChessSkinWindow)

public:
    static SharpChessSkinWindow* inst() { return Window::Inst<SharpChessSkinWindow>(); }
};
