/*
 * Shows a list of data as copies of one template and recycles them through a pool private to the
 * list. SetDataAny sends the shown items to the pools vector, then takes one item per datum with
 * GetNewItem, shows it with AddItem, hands it the datum and lays the result out once in Fresh. An
 * item moves between two vectors, items when shown and pools when idle, and its place in items is
 * the index used for names, selection and clicks. Clicks come in from ListItem through ClickItem.
 */
#include "ui/lists/ListView.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ListView>([](engine::TypeBuilder<ListView>& type) {
    type.Field("sv", &ListView::sv);
    type.Field("grid", &ListView::grid);
    type.Field("natGrid", &ListView::natGrid);
    type.Field("itemSources", &ListView::itemSources);
    type.Field("itemParent", &ListView::itemParent);
});

// Compares the objects behind the references; the result is an iterator, so the caller can erase
// at it.
template <typename C>
auto Find(C& list, const ListItem* item) {
    return std::find_if(list.begin(), list.end(), [item](const auto& r) { return r.Get() == item; });
}
}  // namespace

// Runs once, from Awake or from the first SetDataAny, whichever comes first. References set in the
// layout are kept and only empty ones are searched for.
void ListView::InitList() {
    if (isInit) return;
    isInit = true;
    if (!sv) sv = GetComponentInChildren<engine::ScrollRect>(true);
    if (!grid) grid = GetComponentInChildren<engine::LayoutGroup>(true);
    if (!natGrid) natGrid = GetComponentInChildren<ZinGrid>(true);
    if (!itemSources) itemSources = GetComponentInChildren<ListItem>(true);
    // The template is only copied from, so it must not show up as an item itself.
    if (ListItem* source = itemSources.Get()) source->gameObject()->SetActive(false);
    // A layout group overrides an itemParent set in the layout. Without one, copies go beside the
    // template.
    if (engine::LayoutGroup* g = grid.Get()) {
        itemParent = g->transform();
    } else if (ListItem* source = itemSources.Get()) {
        itemParent = source->transform()->parent();
    }
}

// Without a template GetNewItem gives null for each datum, AddItem ignores it, and nothing is
// shown.
void ListView::SetDataAny(const std::vector<std::any>* list) {
    InitList();
    ReturnPools();
    if (list) {
        for (const std::any& datum : *list) {
            ListItem* item = GetNewItem();
            AddItem(item, false);
            // The item is already active, named and in items, so a display handler can ask the
            // list for its index.
            if (item) item->OnDisplay(datum);
        }
    }
    Fresh();
}

ListItem* ListView::GetNewItem() {
    ListItem* source = itemSources.Get();
    if (!source) return nullptr;
    // Takes the oldest pooled item and discards references whose object is gone. A reused item
    // skips DoInit, since its handlers are still attached.
    while (!pools.empty()) {
        ListItem* reused = pools.front().Get();
        pools.erase(pools.begin());
        if (reused) return reused;
    }
    engine::Transform* parent = itemParent.Get();
    ListItem* item = engine::Instantiate(source, parent, false);
    if (!item) {
        engine::LogError(engine::Concat(source->name(), "/", parent ? parent->name() : "", "\n",
                                        "ListView: the item template could not be copied"));
        return nullptr;
    }
    // The copy takes its parent's layer in place of the template's.
    if (parent) item->gameObject()->SetLayer(parent->gameObject()->layer());
    item->DoInit(this);
    return item;
}

// Appends at the end: with three items shown the new one gets index 3 and, for a template "line",
// the name "line3".
void ListView::AddItem(ListItem* item, bool needFresh) {
    if (!item || item->destroyed()) return;
    items.emplace_back(item);
    NameItems(items.size() - 1);
    item->gameObject()->SetActive(true);
    // A reused item may sit anywhere among its siblings, so it is moved last to keep the visual
    // order equal to the order of items.
    if (itemParent) item->transform()->SetAsLastSibling();
    if (needFresh) Fresh();
}

void ListView::RemoveItem(ListItem* item, bool needFresh) {
    ReturnPool(item);
    if (needFresh) Fresh();
}

// Accepts an item that is shown, already pooled or in neither vector. The check on pools keeps it
// from being entered twice, which would let GetNewItem hand out one object for two data.
void ListView::ReturnPool(ListItem* item) {
    if (!item || item->destroyed()) return;
    if (Find(pools, item) == pools.end()) pools.emplace_back(item);
    if (auto it = Find(items, item); it != items.end()) {
        // Items behind the removed one move down a place, so renaming starts there: removing index
        // 1 of "line0", "line1", "line2" turns "line2" into "line1".
        const auto from = static_cast<std::size_t>(it - items.begin());
        items.erase(it);
        NameItems(from);
    }
    if (ListItem* source = itemSources.Get()) item->gameObject()->SetName(source->gameObject()->name());
    item->gameObject()->SetActive(false);
}

void ListView::NameItems(std::size_t from) {
    ListItem* source = itemSources.Get();
    if (!source) return;
    for (std::size_t i = from; i < items.size(); ++i)
        if (ListItem* shown = items[i].Get())
            shown->gameObject()->SetName(source->gameObject()->name() + std::to_string(i));
}

void ListView::ReturnPools() {
    std::vector<engine::Ref<ListItem>> shown;
    // Emptying items first means ReturnPool finds nothing to erase in it, so the loop does not
    // renumber the remaining items after each return and does not walk a vector that is shrinking.
    shown.swap(items);
    for (const auto& ref : shown) ReturnPool(ref.Get());
}

// Every shown item is told its state, not just the two that change. An index that matches no item,
// such as -1, clears all markers and is still stored in curIndex.
void ListView::SetSelected(int index) {
    curIndex = index;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ListItem* item = items[i].Get()) item->SetBeSelected(static_cast<int>(i) == curIndex, std::any{});
}

// The selection is updated before the event, so a handler already reads the new curIndex. Clicking
// the selected item again raises the event again.
void ListView::ClickItem(ListItem* item) {
    const int index = GetItemIndex(item);
    SetSelected(index);
    OnClickEvent(index);
}

int ListView::GetItemIndex(const ListItem* item) const {
    if (!item) return -1;
    auto it = std::find_if(items.begin(), items.end(), [item](const auto& r) { return r.Get() == item; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

ListItem* ListView::GetListItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)].Get();
}

void ListView::Fresh() {
    if (engine::ScrollRect* scroll = sv.Get())
        if (engine::RectTransform* content = scroll->content.Get())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // The grid is sized after the rebuild, from the number of entries in items.
    if (ZinGrid* g = natGrid.Get()) g->Refresh(grid.Get(), static_cast<int>(items.size()));
}
