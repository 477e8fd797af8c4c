/*
 * Shows data as items borrowed from the shared object pool and reports their life through three
 * callbacks. SetDataAny stores the data, returns the previous items under the list's pool key and
 * calls resetItem, which takes, indexes, names and fills one item per datum. InitList must have
 * found the template first, so SetDataAny calls it itself. The order of items, each item's index
 * and its name describe the same position, and Swapper changes all three together.
 */
#include "ui/lists/ZinListView.h"

#include <algorithm>

#include "core/pools/GameObjectPoolManager.h"
#include "core/entry/SingletonRegistry.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinListView>([](engine::TypeBuilder<ZinListView>& type) {
    type.Field("layoutGroup", &ZinListView::layoutGroup);
    type.Field("sr", &ZinListView::sr);
    type.Field("item", &ZinListView::item);
    type.Field("content", &ZinListView::content);
    type.Field("autoAddContentSizeFitter", &ZinListView::autoAddContentSizeFitter);
});
}  // namespace

int ZinListView::LIST_ID = 0;

// The first list gets "defaultList0", the next "defaultList1"; a list keeps its key from then on,
// so it returns its items under the key it took them with.
const std::string& ZinListView::listName() {
    if (_listName.empty()) {
        // The reset is registered by whichever list finds the counter at zero, so after a reset
        // the next list registers it again.
        if (LIST_ID == 0) SingletonRegistry::Track([] { LIST_ID = 0; });
        _listName = "defaultList" + std::to_string(LIST_ID);
        ++LIST_ID;
    }
    return _listName;
}

void ZinListView::InitList() {
    if (isInit) return;
    isInit = true;
    if (!layoutGroup) layoutGroup = GetComponentInChildren<engine::LayoutGroup>(false);
    if (!sr) sr = GetComponentInChildren<engine::ScrollRect>(false);
    engine::ScrollRect* scroll = sr.Get();
    engine::LayoutGroup* group = layoutGroup.Get();
    if (autoAddContentSizeFitter && scroll && group) {
        // The content grows with its items only in the directions the scroll view can move; the
        // other direction is left alone.
        auto* fitter = UtilsGameObject::MayComponent<engine::ContentSizeFitter>(group->gameObject());
        if (scroll->vertical) fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        if (scroll->horizontal) fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    }
    // A content set in the layout comes first, then the scroll view's own, then a child at the
    // path "ViewPort/Content".
    if (!content) {
        if (scroll && scroll->content.Get()) {
            content = scroll->content.Get();
        } else if (engine::Transform* t = transform()->Find("ViewPort/Content")) {
            content = dynamic_cast<engine::RectTransform*>(t);
        }
    }
    if (!item) item = GetComponentInChildren<ZinListItem>(true);
    if (ZinListItem* source = item.Get()) source->gameObject()->SetActive(false);
    // Last, so an override finds the group, scroll view, content and template already looked up.
    DoInit();
}

// The data and count are stored even when there is no template to show them with.
void ZinListView::SetDataAny(std::vector<std::any> list, bool refresh) {
    InitList();
    datas = std::move(list);
    count = static_cast<int>(datas.size());
    if (!item) return;
    // Idle items take back the template's name, so an index names only a shown item.
    for (const auto& shown : items)
        if (ZinListItem* li = shown.Get()) li->gameObject()->SetName(item->gameObject()->name());
    GameObjectPoolManager::inst()->ReturnAllObjes(listName());
    items.clear();
    resetItem(datas);
    if (refresh) ReFresh();
}

engine::Transform* ZinListView::ItemParent() const {
    if (engine::LayoutGroup* group = layoutGroup.Get()) return group->transform();
    if (engine::RectTransform* c = content.Get()) return c;
    return nullptr;
}

ZinListItem* ZinListView::TakeItem() {
    ZinListItem* source = item.Get();
    if (!source) return nullptr;
    engine::Transform* parent = ItemParent();
    engine::GameObject* go =
        GameObjectPoolManager::inst()->GetGameObjectFromPool(source->gameObject(), listName(), parent);
    if (!go) return nullptr;
    // The item may come back under another parent; false as the second argument keeps its local
    // placement.
    if (go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
    auto* li = go->GetComponent<ZinListItem>();
    if (!li) {
        engine::LogError("ZinListView: a pooled item has no ZinListItem");
        return nullptr;
    }
    // Assigned before the caller runs Init, which raises OnInit on first use. They are copies, so
    // a callback changed on the list reaches an item only when it is next taken.
    li->OnInit = OnItemInit;
    li->OnSetData = OnItemSetData;
    li->OnClickItem = OnItemClick;
    return li;
}

// Appends to items without clearing it; SetDataAny empties it beforehand.
void ZinListView::resetItem(const std::vector<std::any>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        ZinListItem* li = TakeItem();
        if (!li) continue;
        items.emplace_back(li);
        // Set-up, index and name precede the datum, so OnItemSetData can rely on all of them.
        li->Init(static_cast<int>(i));
        NameItem(li, static_cast<int>(i));
        li->SetData(list[i]);
        // The pool may hand items out in any order; placing each at its data index restores the
        // visual order and moves other children, such as a template under the same parent, behind
        // them.
        li->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

// Only moves the content and does not rebuild the layout; Fresh does the reverse.
void ZinListView::ReFresh() {
    if (!sr) return;
    if (engine::RectTransform* c = content.Get()) c->SetLocalPosition({0, 0, 0});
}

void ZinListView::Fresh() {
    if (engine::ScrollRect* scroll = sr.Get())
        if (engine::RectTransform* c = scroll->content.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(c);
}

ZinListItem* ZinListView::GetItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)].Get();
}

// The data vector is not reordered, and each item keeps the datum it was given.
void ZinListView::Swapper(int a, int b) {
    ZinListItem* first = GetItem(a);
    ZinListItem* second = GetItem(b);
    // GetItem has checked the range as well, so the direct indexing below stays within items.
    if (!first || !second) return;
    std::swap(first->index, second->index);
    std::swap(items[static_cast<std::size_t>(a)], items[static_cast<std::size_t>(b)]);
    // The pointers still refer to the same objects after the exchange, so first takes the name for
    // b: swapping 1 and 4 turns "cell1" into "cell4".
    NameItem(first, b);
    NameItem(second, a);
}

void ZinListView::NameItem(ZinListItem* li, int index) const {
    ZinListItem* source = item.Get();
    if (!li || !source) return;
    li->gameObject()->SetName(source->gameObject()->name() + std::to_string(index));
}
