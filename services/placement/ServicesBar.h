#pragma once
// Puts the services' entries into the hub window, which cannot link them: when "MoreFunWindow" shows, the
// share and rate gift entries ("UI/Services/servicesbar") go under its "top/servicesBar" anchor, once per
// window object.

class Window;

class ServicesBar {
public:
    static constexpr const char* kLayout = "UI/Services/servicesbar";
    static constexpr const char* kAnchor = "top/servicesBar";
    // Listens for window shows; the gifts' start-up step calls it.
    static void Install();
    static void OnWindowShow(Window* window);
};
