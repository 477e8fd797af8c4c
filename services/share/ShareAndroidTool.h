#pragma once
// Hands a plain text to the system's share sheet through an Android SEND intent wrapped in a chooser, started
// from the current activity. Errors are logged and swallowed.

#include <string>

class ShareAndroidTool {
public:
    static void ShareText(const std::string& content, const std::string& selecteAppContent);
};
