#pragma once
// A small multicast event. Listeners have an identity so that a second Add of the same listener is ignored
// and Remove works: an (owner, member function) pair, a free function, or a token returned by Add for a
// lambda. Invoke runs over a snapshot: a listener added during a call waits for the next one, a listener
// removed during a call is skipped. Owners that can die (scene objects) are checked before each call.

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// Scene objects provide MakeAliveCheck(); anything else lives as long as its listener.
template <typename T>
std::function<bool()> AliveCheckOf(const T* owner) {
    if constexpr (requires { owner->MakeAliveCheck(); }) {
        return owner->MakeAliveCheck();
    } else {
        return {};
    }
}

struct ListenerKey {
    const void* owner = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};  // member function pointers are at most two words
    int token = 0;

    bool operator==(const ListenerKey& o) const {
        return owner == o.owner && token == o.token && std::memcmp(method, o.method, sizeof(method)) == 0;
    }
};

template <typename M>
ListenerKey KeyOf(const void* owner, M method) {
    static_assert(sizeof(M) <= sizeof(ListenerKey::method));
    ListenerKey key;
    key.owner = owner;
    std::memcpy(key.method, &method, sizeof(M));
    return key;
}

}  // namespace detail

template <typename... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    // Copying an event copies nothing: listeners belong to the instance they were added to.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Replaces every listener with one anonymous function (delegate assignment).
    Event& operator=(Function fn) {
        Clear();
        if (fn) Add(std::move(fn));
        return *this;
    }

    template <typename T, typename R>
    void Add(T* owner, R (T::*method)(Args...)) {
        auto key = detail::KeyOf(owner, method);
        if (Contains(key)) return;
        Push(key, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); },
             detail::AliveCheckOf(owner));
    }
    void Add(void (*fn)(Args...)) {
        auto key = detail::KeyOf(nullptr, fn);
        if (Contains(key)) return;
        Push(key, fn, {});
    }
    // An anonymous listener; keep the token to remove it.
    int Add(Function fn) {
        detail::ListenerKey key;
        key.token = ++lastToken_;
        Push(key, std::move(fn), {});
        return key.token;
    }
    // A lambda owned by a scene object or another owner: dropped with RemoveOwner and skipped once the owner died.
    template <typename T>
    int Add(const T* owner, Function fn) {
        detail::ListenerKey key;
        key.owner = owner;
        key.token = ++lastToken_;
        Push(key, std::move(fn), detail::AliveCheckOf(owner));
        return key.token;
    }

    template <typename T, typename R>
    void Remove(T* owner, R (T::*method)(Args...)) {
        Erase(detail::KeyOf(owner, method));
    }
    void Remove(void (*fn)(Args...)) { Erase(detail::KeyOf(nullptr, fn)); }
    void Remove(int token) {
        for (auto& l : listeners_)
            if (l->key.token == token) l->removed = true;
        Compact();
    }
    void RemoveOwner(const void* owner) {
        for (auto& l : listeners_)
            if (l->key.owner == owner) l->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& l : listeners_) l->removed = true;
        listeners_.clear();
    }

    // True when a live listener is set.
    explicit operator bool() const {
        for (auto& l : listeners_)
            if (!l->removed && (!l->alive || l->alive())) return true;
        return false;
    }
    std::size_t count() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l->removed) continue;
            if (l->alive && !l->alive()) continue;
            l->fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Listener {
        detail::ListenerKey key;
        Function fn;
        std::function<bool()> alive;
        bool removed = false;
    };

    bool Contains(const detail::ListenerKey& key) const {
        for (auto& l : listeners_)
            if (!l->removed && l->key == key) return true;
        return false;
    }
    void Push(const detail::ListenerKey& key, Function fn, std::function<bool()> alive) {
        auto l = std::make_shared<Listener>();
        l->key = key;
        l->fn = std::move(fn);
        l->alive = std::move(alive);
        listeners_.push_back(std::move(l));
    }
    void Erase(const detail::ListenerKey& key) {
        for (auto& l : listeners_)
            if (l->key == key) l->removed = true;
        Compact();
    }
    void Compact() {
        std::erase_if(listeners_, [](const auto& l) { return l->removed; });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    int lastToken_ = 0;
};

}  // namespace engine
