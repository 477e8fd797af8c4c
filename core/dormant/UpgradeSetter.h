#pragma once
// The upgrade check: compares the app's version with the version named in a JSON text {"verNeedUp": "1.2.0"}.
// Nothing in the app feeds it a text yet.

#include <functional>
#include <string>
#include <string_view>

#include "core/entry/SingerObject.h"

class UpgradeSetter : public SingerObject<UpgradeSetter> {
public:
    struct UpgradeData {
        std::string verNeedUp;
    };

    bool NeedUpgrade = false;
    std::function<void()> OnNeedUpgrade;
    static constexpr char token = '.';

    // NeedUpgrade = the named version is at or above the app's; OnNeedUpgrade runs whatever the result.
    // An empty or unreadable text does nothing.
    void SetData(std::string_view str);

    // Each part i of an L-unit text weighted by 10^(L - i) and summed. Kept for callers that rank by it; it
    // ranks 1.10.0 above 2.0.0, so SetData compares part by part instead. Saturates instead of overflowing.
    static int parseVer(std::string_view ver);
    // <0, 0, >0 as a is below, equal to or above b, part by part ("1.10.0" > "1.9.9"; missing parts are 0).
    static int CompareVersions(std::string_view a, std::string_view b);
};
