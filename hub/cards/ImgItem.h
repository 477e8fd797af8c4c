#pragma once
// A picture of the drag-line game. Its datum names a catalogue sprite (followed by extendsPath when set);
// it stands on its game's drag place of its index when isDrag equals isLR, else on its drop place. Without
// its game (a layout error) it is logged and not laid out.

#include <string>

#include "ui/lists/ZinListItem.h"

namespace engine {
class Image;
}
class ImgItemHost;

class ImgItem : public ZinListItem {
    ENGINE_COMPONENT(ImgItem)

public:
    engine::Ref<engine::Image> icon;
    std::string extendsPath;
    engine::Ref<ImgItemHost> game;
    bool isSetNativeSize = false;
    bool isDrag = true;
    bool isLR = true;

    void SetData(const std::any& datum) override;

protected:
    void DoInit() override { ZinListItem::DoInit(); }
};
