#pragma once
// A small pool its owner creates and holds: free items are handed out from the front, new ones come from a
// factory (or are clones of a template). With hasGameObject the pool activates items it hands out and
// deactivates items it takes back; with needSort a handed-out item moves to the last place among its
// siblings (drawn on top). Nothing else of an item is reset: the owner resets what it takes out.

#include <functional>
#include <memory>
#include <vector>

#include "core/pools/SimplePoolObj.h"

class SimplePool {
public:
    using Item = std::shared_ptr<SimplePoolObj>;
    using Factory = std::function<Item()>;
    using Callback = std::function<void(const Item&)>;

    SimplePool(Factory newItemFunc, Callback onGetFromPool, Callback onReturnPool, bool hasGameObject, bool needSort);
    // Deactivates src at once; new items are clones of it under par (starting inactive like it).
    SimplePool(engine::GameObject* src, engine::Transform* par, Callback onGetFromPool, Callback onReturnPool,
               bool hasGameObject, bool needSort);

    Item GetFromPool();
    // Takes an item back; an item that is already free is ignored, so it is never handed out twice.
    void ReturnPool(const Item& item);
    // Takes every handed-out item back, in the order they were handed out.
    void ReturnPools();
    // Forgets every item; their scene objects are left as they are.
    void Clear();

    std::size_t freeCount() const { return pool_.size(); }
    std::size_t usedCount() const { return used_.size(); }

private:
    Factory newItemFunc_;
    Callback onGetFromPool_;
    Callback onReturnPool_;
    bool hasGameObject_ = false;
    bool needSort_ = false;
    std::vector<Item> pool_;
    std::vector<Item> used_;
};
