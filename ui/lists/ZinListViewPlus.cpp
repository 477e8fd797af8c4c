/*
 * Shows a long list with a small set of item objects by deriving the first index to show from the
 * content's scroll position. DoInit settles the distance between lines; SetDataAny stores the
 * count and the first index, and resetItem makes objects for that range alone. While the scroll
 * view moves, Update calls Recycle, which carries objects from one end to the other, one index at
 * a time, until prevItem reaches curItem. The entries of items and datas have to stay in step, as
 * both are addressed by the same index.
 */
#include "ui/lists/ZinListViewPlus.h"

#include <algorithm>
#include <cmath>

#include "core/pools/GameObjectPoolManager.h"
#include "engine/base/Log.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<ZinListViewPlus, ZinListView>([](engine::TypeBuilder<ZinListViewPlus>& type) {
        type.Field("isAutoGetItemSpace", &ZinListViewPlus::isAutoGetItemSpace);
        type.Field("itemWH", &ZinListViewPlus::itemWH);
        type.Field("maxCountPerPage", &ZinListViewPlus::maxCountPerPage);
        type.Field("startOffset", &ZinListViewPlus::startOffset);
        type.Field("itemSpace", &ZinListViewPlus::itemSpace);
        type.Field("widthHighCount", &ZinListViewPlus::widthHighCount);
        type.Field("gridLayout", &ZinListViewPlus::gridLayout);
    });
}  // namespace

bool ZinListViewPlus::Vertical() const {
    engine::ScrollRect* scroll = sr.Get();
    return !scroll || scroll->vertical;
}

void ZinListViewPlus::DoInit() {
    ZinListItem* source = item.Get();
    if (isAutoGetItemSpace && source) {
        auto* itemRect = dynamic_cast<engine::RectTransform*>(source->transform());
        engine::ScrollRect* scroll = sr.Get();
        auto* viewRect = scroll ? dynamic_cast<engine::RectTransform*>(scroll->transform()) : nullptr;
        if (itemRect && viewRect) {
            const bool vertical = Vertical();
            itemWH = vertical ? itemRect->rect().height : itemRect->rect().width;
            const float viewLength = vertical ? viewRect->rect().height : viewRect->rect().width;
            // The two extra lines cover those partly visible at the ends: a view of 1000 with
            // items of 120 gives 8 + 2 = 10 lines, so 10 items at one per line and 30 at three. A
            // size of 0 cannot be divided by, so maxCountPerPage then keeps its value.
            if (itemWH > 0.0f)
                maxCountPerPage = PerLine() * (static_cast<int>(viewLength / itemWH) + 2);
        }
    }
    if (engine::LayoutGroup* group = layoutGroup.Get()) {
        if (auto* line = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(group)) {
            itemSpace = line->spacing();
        } else if (dynamic_cast<engine::GridLayoutGroup*>(group)) {
            engine::LogError("不允许是GridLayoutGroup");
        }
    } else if (ZinListViewPlusLayout* grid = gridLayout.Get()) {
        itemSpace = Vertical() ? grid->spacing.y : grid->spacing.x;
    }
    // The distance from the start of one line to the next. It is added up after the branches
    // above, since either may replace itemSpace.
    itemSize = itemWH + itemSpace;
    // Only a layout group needs the spacer: standing first, its length pushes the real items to
    // the place their index calls for.
    if (layoutGroup) {
        if (engine::RectTransform* c = content.Get()) {
            engine::GameObject* spacer = engine::GameObject::Create("nullObj", c);
            nullObj = spacer->AddComponent<engine::RectTransform>();
            spacer->transform()->SetAsFirstSibling();
        }
    }
    CanRecycle();
}

// Guards the division in calCurItem; a NaN size fails the comparison too.
bool ZinListViewPlus::CanRecycle() {
    if (itemSize > 0.0f) return true;
    if (!loggedSize_) {
        loggedSize_ = true;
        engine::LogError(engine::Concat("ZinListViewPlus: item size ", itemSize,
                                        " cannot place items; the list keeps ", maxCountPerPage,
                                        " items and does not recycle"));
    }
    return false;
}

void ZinListViewPlus::calCurItem() {
    engine::RectTransform* c = content.Get();
    if (!c || !CanRecycle()) {
        curItem = 0;
        return;
    }
    // Scrolling down moves the content up; scrolling right moves it left.
    const engine::Vector3 p3 = c->localPosition();
    const float p = Vertical() ? p3.y : -p3.x;
    const int perLine = PerLine();
    const int a = static_cast<int>((p - startOffset) / itemSize);
    const int n = perLine * a;
    if (layoutGroup) {
        // The last full page starts at count - maxCountPerPage: with 30 items and 10 per page,
        // scrolling further still gives 20.
        curItem = std::min(n, count - maxCountPerPage);
    } else if (n > count - maxCountPerPage && count % perLine != 0) {
        // A part-filled last line is counted as full, so that the start stays at the beginning of
        // a line when a page holds whole lines: 20 items, 3 per line and 12 per page make 7 lines
        // and 21 - 12 = 9, where 20 - 12 = 8 would begin mid-line.
        const int rows = (count + perLine - 1) / perLine;
        curItem = perLine * rows - maxCountPerPage;
    } else {
        curItem = n;
    }
    // Pulling past the start, or a list shorter than a page, can give a negative index here.
    curItem = std::max(curItem, 0);
}

void ZinListViewPlus::SetDataAny(std::vector<std::any> list, bool refresh) {
    InitList();
    // Read before the list is moved away below. The range is settled before that call too, since
    // resetItem asks IsShown which entries get an object.
    count = static_cast<int>(list.size());
    if (refresh) {
        curItem = prevItem = 0;
    } else {
        calCurItem();
        // Equal indexes mean that Recycle has no step waiting.
        prevItem = curItem;
    }
    ZinListView::SetDataAny(std::move(list), refresh);
    if (ZinListViewPlusLayout* grid = gridLayout.Get()) grid->SetCount(count);
}

// Entries are appended, so items has to be empty on entry for items[i] to match datum i; a null
// entry keeps the count in step where no object is shown.
void ZinListViewPlus::resetItem(const std::vector<std::any>& list) {
    resetNullObjWH();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!IsShown(index)) {
            items.emplace_back(nullptr);
            continue;
        }
        ZinListItem* li = TakeItem();
        items.emplace_back(li);
        if (!li) continue;
        li->Init(index);
        li->ResetIndex(index);
        NameItem(li, index);
        li->SetData(list[i]);
        li->transform()->SetAsLastSibling();
    }
    // Places follow from the indexes handed out in the loop, so they are worked out after it.
    if (ZinListViewPlusLayout* grid = gridLayout.Get(); grid && !layoutGroup) grid->RefreshPos();
}

void ZinListViewPlus::ReFresh() {
    ZinListView::ReFresh();
    curItem = prevItem = 0;
}

void ZinListViewPlus::Update() {
    engine::ScrollRect* scroll = sr.Get();
    if (!scroll || scroll->velocity() == engine::Vector2{0, 0}) return;
    if (!CanRecycle()) return;
    Recycle();
}

// A fast scroll over several indexes goes through them one by one, and OnCurIndexChange fires at
// each step, even where the bounds let no item move.
void ZinListViewPlus::Recycle() {
    calCurItem();
    const int last = count - maxCountPerPage;
    while (prevItem < curItem) {
        const int i = prevItem;
        // With 30 items and 10 per page, last is 20: step 19 moves item 19 to 29, the final entry,
        // while step 20 would write past the end.
        if (i >= 0 && i < last) {
            const auto from = static_cast<std::size_t>(i);
            const auto to = static_cast<std::size_t>(i + maxCountPerPage);
            engine::Ref<ZinListItem> moved = items[from];
            items[from] = nullptr;
            items[to] = moved;
            if (ZinListItem* li = moved.Get()) {
                li->transform()->SetAsLastSibling();
                li->ResetIndex(i + maxCountPerPage);
                NameItem(li, i + maxCountPerPage);
                li->SetData(datas[to]);
            }
        }
        ++prevItem;
        resetNullObjWH();
        OnCurIndexChange(prevItem);
    }
    while (prevItem > curItem) {
        const int i = prevItem;
        // The reverse step: at i 5 with 10 per page, entry 14 goes to 4. For i above last, the
        // source entry would lie past the end.
        if (i > 0 && i <= last) {
            const auto from = static_cast<std::size_t>(i - 1 + maxCountPerPage);
            const auto to = static_cast<std::size_t>(i - 1);
            engine::Ref<ZinListItem> moved = items[from];
            items[from] = nullptr;
            items[to] = moved;
            if (ZinListItem* li = moved.Get()) {
                // Sibling 0 is the spacer's place, so the item goes right behind it.
                li->transform()->SetSiblingIndex(1);
                li->ResetIndex(i - 1);
                NameItem(li, i - 1);
                li->SetData(datas[to]);
            }
        }
        --prevItem;
        resetNullObjWH();
        OnCurIndexChange(prevItem);
    }
}

void ZinListViewPlus::resetNullObjWH() {
    if (ZinListViewPlusLayout* grid = gridLayout.Get(); grid && !layoutGroup) grid->RefreshPos();
    engine::RectTransform* spacer = nullObj.Get();
    if (!spacer) return;
    engine::Vector2 size{0, 0};
    if (curItem > 0) {
        int c = curItem;
        if (layoutGroup) c = std::min(c, count - maxCountPerPage);
        const int rows = c / PerLine();
        // The layout group puts its spacing after the spacer as well, so one itemSpace is taken
        // off: items of 100, spacing 10 and five lines give 550 - 10 = 540, and the next item
        // starts at 550.
        const float length = startOffset + itemSize * static_cast<float>(rows) - itemSpace;
        size = Vertical() ? engine::Vector2{1.0f, length} : engine::Vector2{length, 1.0f};
    }
    spacer->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    spacer->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    spacer->gameObject()->SetActive(false);
    spacer->gameObject()->SetActive(true);
}
