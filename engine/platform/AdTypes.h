#pragma once
// Values passed between the app and the ads SDK stand-in.

#include <string>
#include <string_view>

namespace engine {

// Codes as the phone's SDK numbers them.
struct AdError {
    static constexpr int kInternalError = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;

    int code = kInternalError;
    std::string message;
};

struct AdReward {
    std::string type = "coins";
    double amount = 1;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };
std::string_view ToString(AdKind kind);

// What a load brings: an advert, none (no fill), or one that fails when shown (for a banner: a failed load).
enum class AdOutcome { Fill, NoFill, FailToShow };

enum class AdPosition { Bottom, Top };

// Banner size in pixels of the screen.
struct AdSize {
    int width = 0;
    int height = 0;
    // The anchored adaptive banner of the full screen width in the current orientation.
    static AdSize AnchoredAdaptiveFullWidth();
};

}  // namespace engine
