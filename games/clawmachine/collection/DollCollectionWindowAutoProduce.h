#pragma once
// The binding half of the doll collection: its children by path.

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class Text;
}
class ZinClickComponentOG;
class ZinListViewPlus;

class DollCollectionWindowAutoProduce : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(DollCollectionWindowAutoProduce)

public:
    engine::Ref<engine::GameObject> bg;
    engine::Ref<ZinClickComponentOG> btnClose;
    // The hint under the title (its text is the layout's).
    engine::Ref<engine::Text> hintTxt;
    engine::Ref<ZinListViewPlus> list;

protected:
    void DoInit() override;
};
