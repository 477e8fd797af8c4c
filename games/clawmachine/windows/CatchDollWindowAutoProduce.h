#pragma once
// The binding half of the claw machine's game window: its children by path.

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class DollRewardComponent;
class ZinClickComponentOG;

class CatchDollWindowAutoProduce : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(CatchDollWindowAutoProduce)

public:
    // The background picture (not driven by code).
    engine::Ref<engine::GameObject> bg;
    // Where the machine's template is loaded.
    engine::Ref<engine::RectTransform> mechineParent;
    engine::Ref<engine::GameObject> rewardLayout;
    engine::Ref<DollRewardComponent> rewardCom;
    engine::Ref<ZinClickComponentOG> btnClose;
    // The refill countdown.
    engine::Ref<engine::Text> txtTime;
    // The paid refill.
    engine::Ref<ZinClickComponentOG> btnChange;
    // Opens the collection.
    engine::Ref<ZinClickComponentOG> btnBg;
    // Opens the claw heads.
    engine::Ref<ZinClickComponentOG> btnHead;

protected:
    void DoInit() override;
};
