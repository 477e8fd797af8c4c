#pragma once
// What the model's hooks were told, as words separated by blanks; Take() hands it over and starts afresh.

#include <string>
#include <string_view>

struct HookLog {
    void Add(std::string_view word) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    std::string Take() {
        std::string out = std::move(text);
        text.clear();
        return out;
    }
    std::string text;
};
