/*
 * Moves shared items between a free list and a handed-out list, creating one only when the free
 * list is empty. An item joins its new list before its scene object is switched and the owner's
 * callback runs, so callbacks see up-to-date lists. Bulk return goes through the single return, so
 * each item gets the same handling.
 */
#include "core/pools/SimplePool.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

SimplePool::SimplePool(Factory newItemFunc, Callback onGetFromPool, Callback onReturnPool, bool hasGameObject,
                       bool needSort)
    : newItemFunc_(std::move(newItemFunc)),
      onGetFromPool_(std::move(onGetFromPool)),
      onReturnPool_(std::move(onReturnPool)),
      hasGameObject_(hasGameObject),
      needSort_(needSort) {}

SimplePool::SimplePool(engine::GameObject* src, engine::Transform* par, Callback onGetFromPool, Callback onReturnPool,
                       bool hasGameObject, bool needSort)
    : SimplePool(Factory{}, std::move(onGetFromPool), std::move(onReturnPool), hasGameObject, needSort) {
    if (src) src->SetActive(false);
    engine::Ref<engine::GameObject> source(src);
    engine::Ref<engine::Transform> parent(par);
    // The factory looks the template up on each call; when there is none, it still yields an item,
    // with no scene object.
    newItemFunc_ = [source, parent] {
        auto item = std::make_shared<SimplePoolObj>();
        if (engine::GameObject* s = source.Get()) item->gameObject = engine::Instantiate(s, parent.Get());
        return item;
    };
}

SimplePool::Item SimplePool::GetFromPool() {
    Item item;
    if (!pool_.empty()) {
        item = pool_.front();
        pool_.erase(pool_.begin());
    } else {
        item = newItemFunc_ ? newItemFunc_() : nullptr;
        // A missing factory, or one that returns null, still leads to a non-null item, which the
        // code below dereferences.
        if (!item) item = std::make_shared<SimplePoolObj>();
    }
    used_.push_back(item);
    if (hasGameObject_) {
        if (engine::GameObject* go = item->gameObject.Get()) {
            if (needSort_) go->transform()->SetAsLastSibling();
            go->SetActive(true);
        }
    }
    if (onGetFromPool_) onGetFromPool_(item);
    return item;
}

void SimplePool::ReturnPool(const Item& item) {
    if (!item) return;
    if (std::find(pool_.begin(), pool_.end(), item) != pool_.end()) return;
    auto it = std::find(used_.begin(), used_.end(), item);
    if (it != used_.end()) used_.erase(it);
    pool_.push_back(item);
    if (hasGameObject_) {
        if (engine::GameObject* go = item->gameObject.Get()) go->SetActive(false);
    }
    if (onReturnPool_) onReturnPool_(item);
}

void SimplePool::ReturnPools() {
    while (!used_.empty()) {
        Item item = used_.front();
        // Remove the item before returning it: ReturnPool leaves early for an item already free,
        // and the loop would then never end. With A and B handed out and C free, the free list
        // becomes C, A, B.
        used_.erase(used_.begin());
        ReturnPool(item);
    }
}

void SimplePool::Clear() {
    pool_.clear();
    used_.clear();
}
