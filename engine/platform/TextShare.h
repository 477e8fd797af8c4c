#pragma once
// Offers a text to other apps. The phone shows its share sheet; the desktop copies the text to the clipboard
// (not in headless runs) and logs it.

#include <string_view>

namespace engine {

class TextShare {
public:
    static void Share(std::string_view text, std::string_view chooserTitle);
};

}  // namespace engine
