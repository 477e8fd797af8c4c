#pragma once
// The house banner ("UI/Services/housebanner"): one of the maker's apps of its place (pos 1) in place of
// the advert network's banner, shown while isOpen and moved on by "ShowINBannerKey", hidden by
// "HideINBannerKey" (both on EventDispatcher, raised by InterpolateNewWrap).

#include <any>

#include "services/house/InterpolateNewView.h"

class InterpolateNewBanner : public InterpolateNewView {
    ENGINE_COMPONENT(InterpolateNewBanner)

public:
    static constexpr const char* kLayout = "UI/Services/housebanner";
    static constexpr const char* ShowINBannerKey = "ShowINBannerKey";
    static constexpr const char* HideINBannerKey = "HideINBannerKey";
    // The house banner is wanted (the network's banner failed).
    static inline bool isOpen = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnShowKey(const std::any&);
    void OnHideKey(const std::any&);
};
