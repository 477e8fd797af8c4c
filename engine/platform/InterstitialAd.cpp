/*
 * Loads interstitials through the shared LoadAd, adding only the advert kind.
 */
#include "engine/platform/InterstitialAd.h"

namespace engine {

void InterstitialAd::Load(std::string adUnitId, Done done) {
    LoadAd<InterstitialAd>(AdKind::Interstitial, std::move(adUnitId), std::move(done));
}

}  // namespace engine
