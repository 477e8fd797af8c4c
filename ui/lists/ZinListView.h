#pragma once
// The callback list family: shows one pooled item per datum in order (the items live in the shared object
// pool under the list's own key, "defaultList" followed by a process-wide number), handing every item the
// list's three callbacks each time it is used, so set the callbacks before the data. A shown item is named
// after the template and its index ("cell12" for item 12 of the template "cell"), for paths to one item;
// items back in the pool carry the template's name.
//
//   list->OnItemSetData = [](ZinListItem* item, const std::any& datum) { ... };
//   list->SetData(std::vector<std::string>{"a", "b"}, true);

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/lists/ZinListItem.h"

namespace engine {
class LayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

class ZinListView : public engine::Component {
    ENGINE_COMPONENT(ZinListView)

public:
    engine::Ref<engine::LayoutGroup> layoutGroup;
    engine::Ref<engine::ScrollRect> sr;
    std::vector<std::any> datas;
    int count = 0;
    // The item template.
    engine::Ref<ZinListItem> item;
    engine::Ref<engine::RectTransform> content;
    bool autoAddContentSizeFitter = true;
    // The shown items in data order.
    std::vector<engine::Ref<ZinListItem>> items;
    std::function<void(ZinListItem*)> OnItemInit;
    std::function<void(ZinListItem*, const std::any&)> OnItemSetData;
    std::function<void(ZinListItem*)> OnItemClick;
    bool isInit = false;

    // The next pool number; test-only reset through the singleton registry.
    static int LIST_ID;

    // A null list shows an empty one. With refresh the list scrolls back to its start.
    template <typename T>
    void SetData(const std::vector<T>* list, bool refresh = true) {
        std::vector<std::any> boxed;
        if (list) boxed.assign(list->begin(), list->end());
        SetDataAny(std::move(boxed), refresh);
    }
    template <typename T>
    void SetData(const std::vector<T>& list, bool refresh = true) {
        SetData(&list, refresh);
    }
    void SetData(std::nullptr_t, bool refresh = true) { SetDataAny({}, refresh); }

    virtual void SetDataAny(std::vector<std::any> list, bool refresh);
    // Takes one pooled item per datum.
    virtual void resetItem(const std::vector<std::any>& list);
    // Back to the start: the content at local (0, 0, 0).
    virtual void ReFresh();

    // Rebuilds the scroll view's layout now.
    void Fresh();
    ZinListItem* GetItem(int index) const;
    // Null outside the list and for an item of another type.
    template <typename T>
    T* GetItem(int index) const {
        return dynamic_cast<T*>(GetItem(index));
    }
    // Exchanges two items' indices, names and places in items (the objects stay where they are).
    void Swapper(int a, int b);
    void InitList();
    // The pool key, taken on first read.
    const std::string& listName();

    void Awake() override { InitList(); }

protected:
    virtual void DoInit() {}
    // The parent of new items: the layout group's object, else the content, else none.
    engine::Transform* ItemParent() const;
    // An item from the pool with the list's callbacks; null when none could be had.
    ZinListItem* TakeItem();
    // Names a shown item after the template and the index it shows.
    void NameItem(ZinListItem* li, int index) const;

private:
    std::string _listName;
};
