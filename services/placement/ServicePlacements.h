#pragma once
// Puts the services' entries into windows of the hub and the home screen, which cannot link them: when a
// window of a registered class shows, the entry's layout goes under the window's anchor, once per window
// object (the anchor is left alone while it has children).

#include <string>

class Window;

class ServicePlacements {
public:
    struct Placement {
        std::string window;  // the window's class name
        std::string anchor;  // path below the window
        std::string layout;  // resource loaded under the anchor
    };

    // Registers a placement and listens for window shows. A repeat is ignored.
    static void Add(Placement placement);

private:
    static void OnWindowShow(Window* window);
};
