#pragma once
// The binding half of the animal-chess window: its children by path.

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class ListView;
class PlayerIcon;

class AnimalChessWindowAutoProduce : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(AnimalChessWindowAutoProduce)

public:
    engine::Ref<engine::GameObject> top;
    engine::Ref<ZinClickComponentOG> btnBack;
    engine::Ref<ZinClickComponentOG> btnSetting;
    engine::Ref<ZinClickComponentOG> btnGuide;
    // The food-chain strip.
    engine::Ref<ListView> guide;
    engine::Ref<PlayerIcon> p1;
    engine::Ref<PlayerIcon> p2;
    // The sixteen cells under the pieces, and the pieces.
    engine::Ref<ListView> listNull;
    engine::Ref<ListView> list;
    // Swallows taps while shown.
    engine::Ref<engine::GameObject> hidePlayerCtrl;
    // The board's lower-left and upper-right corners.
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;

protected:
    void DoInit() override;
};
