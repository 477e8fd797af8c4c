/*
 * Ties the shared view to two broadcast events. The show event picks and displays another entry,
 * whether the banner was hidden or already visible, and the hide event only deactivates the
 * object. The listeners last from Awake to OnDestroy, so a hidden banner can still be called back.
 */
#include "services/house/InterpolateNewBanner.h"

#include "core/events/EventDispatcher.h"
#include "engine/scene/GameObject.h"

namespace {
const bool kRegistered = engine::RegisterComponent<InterpolateNewBanner, InterpolateNewView>();
}  // namespace

void InterpolateNewBanner::Awake() {
    InterpolateNewView::Awake();
    EventDispatcher& events = EventDispatcher::inst();
    events.AddEvent(ShowINBannerKey, this, &InterpolateNewBanner::OnShowKey);
    events.AddEvent(HideINBannerKey, this, &InterpolateNewBanner::OnHideKey);
}

// The show event may have been raised before this banner existed, so the static isOpen tells a
// late one whether to appear at once.
void InterpolateNewBanner::Start() {
    if (isOpen) {
        ShowNext();
    } else {
        gameObject()->SetActive(false);
    }
}

void InterpolateNewBanner::OnDestroy() {
    EventDispatcher& events = EventDispatcher::inst();
    events.RemoveEvent(ShowINBannerKey, this, &InterpolateNewBanner::OnShowKey);
    events.RemoveEvent(HideINBannerKey, this, &InterpolateNewBanner::OnHideKey);
    InterpolateNewView::OnDestroy();
}

void InterpolateNewBanner::OnShowKey(const std::any&) {
    ShowNext();
}

void InterpolateNewBanner::OnHideKey(const std::any&) {
    gameObject()->SetActive(false);
}
