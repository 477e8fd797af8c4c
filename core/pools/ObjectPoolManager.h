#pragma once
// The process-wide pool of plain data objects, keyed by the type's name ("PicData"). Objects are shared
// (std::shared_ptr) and handed out as they were returned, without any reset. Idle objects come out oldest
// first; an object is queued at most once.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/PoolTypeName.h"
#include "core/entry/SingerObject.h"

class ObjectPoolManager : public SingerObject<ObjectPoolManager> {
public:
    // The oldest idle T, else a new one from its parameterless constructor; recorded as handed out.
    template <typename T>
    std::shared_ptr<T> GetFromPool() {
        constexpr std::string_view key = PoolTypeName<T>();
        if (key.empty()) return nullptr;
        Lists& lists = ListsOf(key);
        std::shared_ptr<T> obj;
        while (!lists.idle.empty() && !obj) {
            Entry entry = std::move(lists.idle.front());
            lists.idle.pop_front();
            // Another type under the same name cannot be handed out as a T: it is dropped.
            if (entry.type == TypeTag<T>()) obj = std::static_pointer_cast<T>(entry.obj);
        }
        if (!obj) obj = std::make_shared<T>();
        lists.used.push_back({obj, TypeTag<T>()});
        return obj;
    }

    // Queues obj idle (once) and takes it off the handed-out list.
    template <typename T>
    void ReturnPool(const std::shared_ptr<T>& obj) {
        constexpr std::string_view key = PoolTypeName<T>();
        if (!obj || key.empty()) return;
        Lists& lists = ListsOf(key);
        const void* raw = obj.get();
        if (!Contains(lists.idle, raw)) lists.idle.push_back({obj, TypeTag<T>()});
        Erase(lists.used, raw);
    }

    // Every handed-out object of key goes back idle (each once); the objects are not touched.
    void ReturnAllObjes(std::string_view key);
    template <typename T>
    void ReturnAllObjes() {
        ReturnAllObjes(PoolTypeName<T>());
    }
    // Forgets the key; its objects are released.
    void CleanAllObjs(std::string_view key);
    template <typename T>
    void CleanAllObjs() {
        CleanAllObjs(PoolTypeName<T>());
    }

    std::size_t idleCount(std::string_view key) const;
    std::size_t usedCount(std::string_view key) const;

private:
    struct Entry {
        std::shared_ptr<void> obj;
        const void* type = nullptr;
    };
    struct Lists {
        std::deque<Entry> idle;
        std::vector<Entry> used;
    };

    template <typename T>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }
    template <typename C>
    static bool Contains(const C& list, const void* raw) {
        for (const Entry& e : list)
            if (e.obj.get() == raw) return true;
        return false;
    }
    static void Erase(std::vector<Entry>& list, const void* raw);
    Lists& ListsOf(std::string_view key);

    std::map<std::string, Lists, std::less<>> pools_;
};
