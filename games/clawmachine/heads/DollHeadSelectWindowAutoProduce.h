#pragma once
// The binding half of the claw-head window: its children by path.

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class ZinClickComponentOG;
class ZinListView;
class ZinTweenScale;

class DollHeadSelectWindowAutoProduce : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(DollHeadSelectWindowAutoProduce)

public:
    // The panel's scale-in.
    engine::Ref<ZinTweenScale> tw;
    engine::Ref<ZinListView> listHead;
    engine::Ref<ZinClickComponentOG> btnClose;

protected:
    void DoInit() override;
};
