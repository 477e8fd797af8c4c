#pragma once
// The ad-unit identifiers of one platform, as the AdMob manager loads with them.

#include <string>

namespace Zin::Ads {

struct AdmobIdData {
    std::string appId;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardId;
    std::string openId;
    std::string nativeId;
};

}  // namespace Zin::Ads
