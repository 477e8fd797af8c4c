#pragma once
// The older list family: binds a list of data to copies of one ListItem template under its layout group,
// keeps hidden items in its own pool for reuse (oldest first) and knows a selected index. A shown item is
// named after the template and its place in items ("line3"), renumbered when an item before it goes; pooled
// items carry the template's name.
//
//   list->OnClickEvent.Add([](int i) { ... });
//   list->SetData(std::vector<int>{1, 2, 3});

#include <any>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/ZinGrid.h"

namespace engine {
class LayoutGroup;
class ScrollRect;
}  // namespace engine

class ListView : public engine::Component {
    ENGINE_COMPONENT(ListView)

public:
    engine::Event<int> OnClickEvent;
    engine::Event<ListItem*> OnInitItemEvent;
    engine::Event<ListItem*, const std::any&> OnDisplayItemEvent;
    engine::Ref<engine::ScrollRect> sv;
    engine::Ref<engine::LayoutGroup> grid;
    engine::Ref<ZinGrid> natGrid;
    engine::Ref<ListItem> itemSources;
    engine::Ref<engine::Transform> itemParent;
    std::vector<engine::Ref<ListItem>> items;
    std::vector<engine::Ref<ListItem>> pools;
    int curIndex = -1;
    bool isInit = false;

    // One item per datum, in order; every shown item goes back to the pool first. Null shows nothing.
    template <typename T>
    void SetData(const std::vector<T>* list) {
        if (!list) {
            SetDataAny(nullptr);
            return;
        }
        std::vector<std::any> boxed(list->begin(), list->end());
        SetDataAny(&boxed);
    }
    template <typename T>
    void SetData(const std::vector<T>& list) {
        SetData(&list);
    }
    void SetDataAny(const std::vector<std::any>* list);

    void SetSelected(int index);
    void ClickItem(ListItem* item);
    // -1 for null or an item not shown.
    int GetItemIndex(const ListItem* item) const;
    ListItem* GetListItem(int index) const;
    template <typename T>
    T* GetItem(int index) const {
        return dynamic_cast<T*>(GetListItem(index));
    }
    // Rebuilds the scroll view's layout now; sizes the content through the ZinGrid when there is one.
    void Fresh();
    void InitList();

    void AddItem(ListItem* item, bool needFresh);
    void RemoveItem(ListItem* item, bool needFresh);
    void ReturnPool(ListItem* item);
    void ReturnPools();
    ListItem* GetNewItem();

    void Awake() override { InitList(); }

private:
    // Names the shown items from index from on after the template and their place.
    void NameItems(std::size_t from);
};
