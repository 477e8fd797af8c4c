#pragma once
// A ZinListView for long lists: only about one screen of item objects exists (maxCountPerPage); while the
// list scrolls, items that leave one end move to the other and take the data and the name of their new
// index. A spacer ("nullObj", first child of the content) keeps the items' place when there is a layout
// group; without one a ZinListViewPlusLayout places items by index. items holds one entry per datum, null
// outside the shown range. Recycling runs only while the scroll view moves.
//
// Counts below 1 act as 1; an item size of 0 or less (logged once) keeps maxCountPerPage and never recycles.

#include "engine/base/Event.h"
#include "ui/lists/ZinListView.h"
#include "ui/lists/ZinListViewPlusLayout.h"

class ZinListViewPlus : public ZinListView {
    ENGINE_COMPONENT(ZinListViewPlus)

public:
    // The new first index, at each step of recycling.
    engine::Event<int> OnCurIndexChange;
    // The first index that should be shown, and the first index the items are arranged for.
    int curItem = 0;
    int prevItem = 0;
    // Measure itemWH and maxCountPerPage from the template and the scroll view at set-up.
    bool isAutoGetItemSpace = false;
    // One item's height (vertical scrolling) or width.
    float itemWH = 0.0f;
    int maxCountPerPage = 10;
    float startOffset = 0.0f;
    engine::Ref<engine::RectTransform> nullObj;
    float itemSpace = 0.0f;
    float itemSize = 0.0f;
    // Items per row (or column).
    int widthHighCount = 1;
    engine::Ref<ZinListViewPlusLayout> gridLayout;

    void SetDataAny(std::vector<std::any> list, bool refresh) override;
    void resetItem(const std::vector<std::any>& list) override;
    void ReFresh() override;

    // curItem from the content's position.
    void calCurItem();
    // True when index i has an item object.
    bool IsShown(int i) const { return i >= curItem && i <= curItem + maxCountPerPage - 1; }

    void Update() override;

protected:
    void DoInit() override;

private:
    bool Vertical() const;
    int PerLine() const { return widthHighCount < 1 ? 1 : widthHighCount; }
    // False (logged once) when the item size cannot place items.
    bool CanRecycle();
    void Recycle();
    void resetNullObjWH();

    bool loggedSize_ = false;
};
