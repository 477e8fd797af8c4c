#pragma once
// A string-keyed publish/subscribe bus; EventBroader and EventDispatcher are two separate instances of it.
// A listener takes one untyped payload (std::any; integer arrays travel as std::vector<int>) and has an
// identity, an owner with its member function or a free function, so a second add is ignored and remove
// works. A raise calls the listeners the key held when it began, in the order they were added; one removed
// meanwhile, or whose scene-object owner died, is skipped; one added meanwhile waits for the next raise.
// Every operation holds the bus's own re-entrant lock, so listeners may raise, add and remove on the same
// bus; listeners run on the raising thread (in this app, the main thread).

#include <any>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

class EventBus {
public:
    using Listener = engine::Event<const std::any&>;

    // An empty key or a null owner or function is ignored, as is a listener the key already holds.
    template <typename T>
    void AddEvent(std::string_view key, T* owner, void (T::*method)(const std::any&)) {
        if (key.empty() || !owner || !method) return;
        std::lock_guard lock(mutex_);
        ListenersOf(key).Add(owner, method);
    }
    void AddEvent(std::string_view key, void (*fn)(const std::any&));

    // Removing what is not there does nothing; the key's list stays, possibly empty.
    template <typename T>
    void RemoveEvent(std::string_view key, T* owner, void (T::*method)(const std::any&)) {
        if (key.empty() || !owner || !method) return;
        std::lock_guard lock(mutex_);
        if (auto it = events_.find(key); it != events_.end()) it->second.Remove(owner, method);
    }
    void RemoveEvent(std::string_view key, void (*fn)(const std::any&));

    // Drops the key and its list / every key.
    void ClearEvent(std::string_view key);
    void CleanEvent();

    // Listeners currently held by the key (0 for an unknown key).
    std::size_t ListenerCount(std::string_view key) const;

protected:
    EventBus() = default;
    void Raise(std::string_view key, const std::any& payload);

private:
    Listener& ListenersOf(std::string_view key);

    std::map<std::string, Listener, std::less<>> events_;
    mutable std::recursive_mutex mutex_;
};
