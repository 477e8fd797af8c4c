/*
 * Loads app-open adverts and, a scheduler delay after opening, reports the impression and then the
 * payment. The delayed task holds a weak reference, so a released or destroyed advert reports
 * neither.
 */
#include "engine/platform/AppOpenAd.h"

#include "engine/platform/StandInScheduler.h"

namespace engine {

void AppOpenAd::Load(std::string adUnitId, Done done) {
    LoadAd<AppOpenAd>(AdKind::AppOpen, std::move(adUnitId), std::move(done));
}

void AppOpenAd::OnOpened() {
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    StandInScheduler::PostAfter(1, [self] {
        auto ad = std::static_pointer_cast<AppOpenAd>(self.lock());
        if (!ad || ad->destroyed()) return;
        ad->impressionRecorded.Invoke();
        ad->paid.Invoke("USD", 0);  // test adverts earn nothing
    });
}

}  // namespace engine
