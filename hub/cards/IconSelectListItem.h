#pragma once
// A row item of the avatar pickers: its icon shows the datum when it is a sprite (cleared otherwise), and
// a marker shows the chosen one.

#include "ui/lists/ZinListItem.h"

class AutoIconSizeComponentOG;

class IconSelectListItem : public ZinListItem {
    ENGINE_COMPONENT(IconSelectListItem)

public:
    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Ref<engine::GameObject> selected;

    void SetData(const std::any& datum) override;
    void SetSelected(bool flag);
};
