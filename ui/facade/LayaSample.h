#pragma once
// The facade's small event surface, connected to the EventBroader bus by Init: `events` raises a name with
// its payload, `on` and `off` add and remove a listener of a name (the target object is not used).

#include <any>
#include <functional>
#include <string_view>

class LayaSample {
public:
    using Listener = void (*)(const std::any&);

    struct CommonData {
        int newScore = 0;
    };
    struct GLEvent {
        std::function<void(std::string_view name, const std::any& payload)> events;
        std::function<void(std::string_view name, const void* target, Listener callback)> off;
        std::function<void(std::string_view name, const void* target, Listener callback)> on;
    };

    static CommonData& commonData();
    static GLEvent& glEvent();
    static void Init();
};
