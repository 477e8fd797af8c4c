#pragma once
// The binding half of the page viewer: its children by path.

#include "ui/window/Window.h"

namespace engine {
class Image;
}

class ZinClickComponentOG;
class ZinTweenPos;
class ZinTweenSize;

class TavoBookShowWindowAutoProduce : public Window {
    ENGINE_COMPONENT(TavoBookShowWindowAutoProduce)

public:
    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<engine::Image> img;
    // On img: its flight and its growth.
    engine::Ref<ZinTweenPos> imgPos;
    engine::Ref<ZinTweenSize> imgSize;

protected:
    void DoInit() override;
};
