#include "core/events/EventBus.h"

void EventBus::AddEvent(std::string_view key, void (*fn)(const std::any&)) {
    if (key.empty() || !fn) return;
    std::lock_guard lock(mutex_);
    ListenersOf(key).Add(fn);
}

void EventBus::RemoveEvent(std::string_view key, void (*fn)(const std::any&)) {
    if (key.empty() || !fn) return;
    std::lock_guard lock(mutex_);
    if (auto it = events_.find(key); it != events_.end()) it->second.Remove(fn);
}

void EventBus::ClearEvent(std::string_view key) {
    if (key.empty()) return;
    std::lock_guard lock(mutex_);
    auto it = events_.find(key);
    if (it == events_.end()) return;
    // Marks the listeners removed first, so a raise of this key under way calls no more of them.
    it->second.Clear();
    events_.erase(it);
}

void EventBus::CleanEvent() {
    std::lock_guard lock(mutex_);
    for (auto& [key, listeners] : events_) listeners.Clear();
    events_.clear();
}

std::size_t EventBus::ListenerCount(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = events_.find(key);
    return it == events_.end() ? 0 : it->second.count();
}

void EventBus::Raise(std::string_view key, const std::any& payload) {
    if (key.empty()) return;
    std::lock_guard lock(mutex_);
    auto it = events_.find(key);
    if (it == events_.end()) return;
    // Invoke runs over a snapshot of the list, so changes made by listeners apply from the next raise.
    it->second.Invoke(payload);
}

EventBus::Listener& EventBus::ListenersOf(std::string_view key) {
    auto it = events_.find(key);
    if (it == events_.end()) it = events_.emplace(std::string(key), Listener{}).first;
    return it->second;
}
