#pragma once
// Places a recycling list's items by their data index instead of a layout group: cells of cellSize with
// spacing, rowColCount per line, lines down (Vertical) or across (Horizontal); the content is sized for
// count items. Children's anchors are the content's top-left corner.

#include <map>

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}
class ZinListItem;

class ZinListViewPlusLayout : public engine::Component {
    ENGINE_COMPONENT(ZinListViewPlusLayout)

public:
    enum class Axis { Horizontal, Vertical };

    bool updateRefreshPos = true;
    engine::Vector2 cellSize{100.0f, 100.0f};
    engine::Vector2 spacing;
    engine::Ref<engine::RectTransform> selfTf;
    Axis aixs = Axis::Vertical;
    int rowColCount = 1;
    int count = 0;
    bool isInit = false;

    // Sizes the content for count items; counts below 1 per line act as 1.
    void SetCount(int n);
    // Each child at the cell of its item's index (0 for a child without an item).
    void RefreshPos();

    void Awake() override { Init(); }
    void Update() override;

private:
    void Init();
    int PerLine() const { return rowColCount < 1 ? 1 : rowColCount; }

    // Child object -> its item, by the child's identity.
    std::map<std::uint64_t, engine::Ref<ZinListItem>> cells;
};
