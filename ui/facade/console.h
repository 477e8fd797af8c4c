#pragma once
// The facade's console: its log does nothing.

#include <any>

class console {
public:
    static void log(const std::any&) {}
};
