#pragma once
// Turns a scroll view over a grid into a pager: after each drag the grid slides (moveTime seconds) so that
// one child stands in the centre (Middle) or at the leading edge (Forward). The index comes from the swipe
// (DragOffset: one page per swipe longer than dragOffset pixels) or from the grid's position (Default).
// The grid's pivot becomes its top-left corner; the scroll view's parent rectangle should have its pivot
// there too, so that local positions count from that corner.

#include <functional>

#include "engine/base/Vector2.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine
class ZinTweenPos;

class ZinGridCenterOnChildOG : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
    ENGINE_COMPONENT(ZinGridCenterOnChildOG)

public:
    enum class DirType { Horizontal, Vertical };
    enum class PosType { Middle, Forward };
    enum class CheckIndexType { Default, DragOffset };

    std::function<void(int)> OnDragEndEvent;
    std::function<void(int)> OnGridCeneterEvent;
    std::function<void(engine::Vector2)> OnDragEvent;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    float moveTime = 0.2f;
    DirType dir = DirType::Horizontal;
    PosType posType = PosType::Middle;
    CheckIndexType checkIndexType = CheckIndexType::DragOffset;
    int dragOffset = 50;
    engine::Ref<ZinTweenPos> tween;
    engine::Ref<engine::RectTransform> gridTransform;
    engine::Ref<engine::RectTransform> parentTransform;
    int CurIndex = 0;
    bool isCanTriggerDrag = true;
    int childCount = 0;
    // One step: cell size plus spacing along dir.
    float size = 0.0f;
    engine::Vector2 downPos;
    engine::Vector2 centerV2;

    // CurIndex = index and the grid slides there.
    void MoveTo(int index);
    void StopMove();
    // The index a drag ending at pointer chooses (before clamping) by checkIndexType.
    int RawIndex(engine::Vector2 pointer) const;

    void Awake() override;
    void Start() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    bool ready_ = false;
};
