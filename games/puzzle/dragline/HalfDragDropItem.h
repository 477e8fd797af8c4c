#pragma once
// A drop target of the drag-to-match game: the right column's (isRight) or the left column's; it shows the
// picture of its place and takes only its pair's picture.

#include "engine/scene/Ref.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class Image;
}
class HalfDragGame;
class ZinDropComponent;

class HalfDragDropItem : public ZinListItem {
    ENGINE_COMPONENT(HalfDragDropItem)

public:
    engine::Ref<HalfDragGame> game;
    engine::Ref<ZinDropComponent> dropper;
    engine::Ref<engine::Image> icon;
    bool isRight = true;

    void SetData(const std::any& datum) override;
};
