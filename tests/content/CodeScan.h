#pragma once
// What the app's code and window layouts name in the content, found by reading them, so the content checks
// follow the code as it grows instead of a list kept by hand. Comments are left out of the reading.
//   Clips: literal paths given to PlaySe, StopSe, Load<AudioClip> and LoadClip; any whole literal "se/..." or
//     "sound/..."; the numbered sounds SoundClassify builds from its enums; and the values layouts give to
//     the clip fields of components (registered fields holding an AudioClip).
//   Text keys: literal keys given to GetTxt; and the values layouts give to the text-key fields of components
//     (registered string fields the component passes to GetTxt).
//   Table text keys: the members of core/table rows marked "text key" in their comment.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace content_test {

class CodeScan {
public:
    struct Source {
        std::filesystem::path path;
        std::string text;  // comments blanked
    };

    // Every .h and .cpp of the app's folders (core, ui, hub, games, services, app).
    static const std::vector<Source>& AppSources();
    // Every window layout under content/ (a JSON object with components).
    static std::vector<std::filesystem::path> Layouts();

    // Each name with where it was found, for the failure message.
    static std::map<std::string, std::string> ClipNames();
    static std::map<std::string, std::string> TextKeys();
    // Component type -> its layout fields that hold clips, and those that hold text keys.
    static const std::map<std::string, std::set<std::string>>& ClipFields();
    static const std::map<std::string, std::set<std::string>>& TextKeyFields();
    // Table name -> the fields of its rows that hold text keys.
    static std::map<std::string, std::set<std::string>> TableTextKeyFields();

    // The text with every comment replaced by spaces (string and character literals kept).
    static std::string WithoutComments(const std::string& text);
};

}  // namespace content_test
