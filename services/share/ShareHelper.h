#pragma once
// Shares the app's text: title, a line break, content, a line break and the link, through the share sheet
// titled "share to:". The entry's Share goes through it (ProjectEntry::hooks().share).

#include <string>

class ShareHelper {
public:
    static constexpr const char* kChooserTitle = "share to:";
    // imgPath is not used.
    static void Share(const std::string& title, const std::string& content, const std::string& url,
                      const std::string& imgPath);
};
