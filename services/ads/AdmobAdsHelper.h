#pragma once
// The advert settings object: which advert kinds the app loads and their ad-unit identifiers, set on the
// component in the "admobHelp" layout, and the relay of the app's pause and resume notifications to the
// AdMob manager. It must stand in the scene to hear them, so the start-up places the packaged one there
// (PlaceInScene) before the adverts start; awake before the first frame, it also hears the start-up resume.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class AdmobAdsHelper : public engine::Component {
    ENGINE_COMPONENT(AdmobAdsHelper)

public:
    static constexpr std::string_view kLayoutPath = "admobHelp";

    bool hasReward = true;
    bool hasInterAd = false;
    bool hasOpenAd = false;
    bool hasNativeAd = false;
    std::string bannerIdAnd;
    std::string InterIdAnd;
    std::string videoIdAnd;
    std::string openIdAnd;
    std::string nativeIdAnd;
    std::string bannerIdIos;
    std::string InterIdIos;
    std::string videoIdIos;
    std::string openIdIos;
    std::string nativeIdIOS;

    // The Android identifiers, copied once by the first Init.
    static inline std::string bannerId;
    static inline std::string InterId;
    static inline std::string videoId;
    static inline std::string openId;
    static inline std::string nativeId;
    static inline bool isInit = false;

    // Hears every pause (true) and resume (false); set by the AdMob manager.
    std::function<void(bool paused)> DoApplicationPause;

    // The settings object in the scene; else the packaged "admobHelp" (loaded, not placed, so it hears no
    // pause); else null, with "找不到广告对象" logged once.
    static AdmobAdsHelper* inst();
    // Places the packaged "admobHelp" at the top of the scene when none stands there.
    static void PlaceInScene();

    // Copies the Android identifiers into the statics, once.
    void Init();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
};
