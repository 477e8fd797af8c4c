/*
 * Registers the advert settings component and decides which instance the app reads its settings
 * from. The first object to awake becomes the live one; without one, inst() falls back to the
 * packaged layout. Init copies the Android identifiers of one instance into process-wide statics,
 * and the AdMob manager builds its own set from those, so Init must run before the manager reads
 * them.
 */
#include "services/ads/AdmobAdsHelper.h"

#include "core/assets/AssetsManager.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace {

const bool kRegistered = engine::RegisterComponent<AdmobAdsHelper>([](auto& type) {
    type.Field("hasReward", &AdmobAdsHelper::hasReward);
    type.Field("hasInterAd", &AdmobAdsHelper::hasInterAd);
    type.Field("hasOpenAd", &AdmobAdsHelper::hasOpenAd);
    type.Field("hasNativeAd", &AdmobAdsHelper::hasNativeAd);
    type.Field("bannerIdAnd", &AdmobAdsHelper::bannerIdAnd);
    type.Field("InterIdAnd", &AdmobAdsHelper::InterIdAnd);
    type.Field("videoIdAnd", &AdmobAdsHelper::videoIdAnd);
    type.Field("openIdAnd", &AdmobAdsHelper::openIdAnd);
    type.Field("nativeIdAnd", &AdmobAdsHelper::nativeIdAnd);
    type.Field("bannerIdIos", &AdmobAdsHelper::bannerIdIos);
    type.Field("InterIdIos", &AdmobAdsHelper::InterIdIos);
    type.Field("videoIdIos", &AdmobAdsHelper::videoIdIos);
    type.Field("openIdIos", &AdmobAdsHelper::openIdIos);
    type.Field("nativeIdIOS", &AdmobAdsHelper::nativeIdIOS);
});

// The awake settings object of the scene.
engine::Ref<AdmobAdsHelper>& Live() {
    static engine::Ref<AdmobAdsHelper> live;
    return live;
}

// Keeps inst() from logging the missing object on every call: set at the first miss, cleared with
// the other statics.
bool& MissingLogged() {
    static bool logged = false;
    return logged;
}

// The statics live for the process; every test starts them afresh.
void ResetStatics() {
    AdmobAdsHelper::bannerId.clear();
    AdmobAdsHelper::InterId.clear();
    AdmobAdsHelper::videoId.clear();
    AdmobAdsHelper::openId.clear();
    AdmobAdsHelper::nativeId.clear();
    AdmobAdsHelper::isInit = false;
    MissingLogged() = false;
}
const bool kResetTracked = (SingletonRegistry::TrackAlways(&ResetStatics), true);

}  // namespace

AdmobAdsHelper* AdmobAdsHelper::inst() {
    if (AdmobAdsHelper* live = Live().Get()) return live;
    if (AdmobAdsHelper* packaged = AssetsManager::inst().Load<AdmobAdsHelper>(kLayoutPath)) return packaged;
    if (!MissingLogged()) {
        MissingLogged() = true;
        engine::LogError("找不到广告对象");
    }
    return nullptr;
}

void AdmobAdsHelper::PlaceInScene() {
    if (Live()) return;
    AssetsManager::inst().Load<AdmobAdsHelper>(kLayoutPath, true);
}

// isInit is static, so the first instance to get here settles the identifiers for all. A second
// one with other values changes nothing until the statics are reset.
void AdmobAdsHelper::Init() {
    if (isInit) return;
    isInit = true;
    bannerId = bannerIdAnd;
    InterId = InterIdAnd;
    videoId = videoIdAnd;
    openId = openIdAnd;
    nativeId = nativeIdAnd;
}

void AdmobAdsHelper::Awake() {
    // A later copy does not take over while the first one stands, so inst() keeps returning the
    // same object.
    if (!Live()) Live() = this;
    Init();
    engine::DontDestroyOnLoad(this);
}

void AdmobAdsHelper::OnApplicationPause(bool paused) {
    if (DoApplicationPause) DoApplicationPause(paused);
}
