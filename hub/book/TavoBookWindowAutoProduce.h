#pragma once
// The binding half of the picture book: its children by path.

#include "ui/window/Window.h"

class ListView;
class ZinClickComponentOG;
class ZinTab;

class TavoBookWindowAutoProduce : public Window {
    ENGINE_COMPONENT(TavoBookWindowAutoProduce)

public:
    engine::Ref<ZinClickComponentOG> btnHome;
    // Bound; the book never fills it.
    engine::Ref<ZinTab> Tab;
    engine::Ref<ListView> listView;

protected:
    void DoInit() override;
};
