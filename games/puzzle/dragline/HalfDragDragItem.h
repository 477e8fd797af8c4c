#pragma once
// A draggable picture of the drag-to-match game; the left column's (isLeft) or the right column's copy.

#include <string>

#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class Image;
}
class HalfDragGame;
class ZinDragComponent;

class HalfDragDragItem : public ZinListItem {
    ENGINE_COMPONENT(HalfDragDragItem)

public:
    engine::Ref<engine::Image> icon;
    engine::Ref<HalfDragGame> game;
    engine::Ref<ZinDragComponent> dragger;
    engine::Vector3 startPos;
    bool isSetNativeSize = false;
    bool isLeft = true;

    // The datum is the picture's name.
    void SetData(const std::any& datum) override;
    bool CanDrag() const;
    void SetCanDrag(bool flag);

protected:
    void DoInit() override;
};
