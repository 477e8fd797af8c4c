#pragma once
// What the app asked of the phone's services, kept by the desktop stand-ins so tests can read it back.
// Main thread only; tests Clear() it between cases.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct IntentRecord {
    std::string action;
    std::string data;
    std::string package;
    std::string type;
    std::vector<std::pair<std::string, std::string>> extras;
    std::string chooserTitle;  // set when the intent was started through a chooser

    // The extra of that name, or the empty text.
    std::string extra(std::string_view name) const;
};

struct ShareRecord {
    std::string text;
    std::string chooserTitle;
};

class StandInRecord {
public:
    static StandInRecord& Get();

    std::vector<IntentRecord> intents;      // started activities
    std::vector<std::string> openedUrls;    // accepted by Application::OpenURL
    std::vector<ShareRecord> shares;        // texts shared
    int vibrations = 0;
    int quitRequests = 0;
    std::vector<std::string> adCalls;       // "rewarded.load <unit>", "rewarded.show", "banner.hide", ...
    std::vector<std::string> purchaseCalls; // "buy no_ad", "answer buy", "restore", ...
    // Every bridge call in order, "new android.content.Intent()", "android.content.Intent.setAction(\"...\")".
    std::vector<std::string> bridgeCalls;

    void Clear();
    // How many bridge calls start with `prefix`.
    int CountCalls(std::string_view prefix) const;
};

}  // namespace engine
