#pragma once
// Null-safe invokers of the single callbacks (std::function) and events (engine::Event) the managers expose:
// Excute calls the callback with the arguments when it is set and does nothing otherwise.

#include <utility>

class UtilsEvent {
public:
    template <typename F, typename... Args>
    static void Excute(const F& callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }
};
