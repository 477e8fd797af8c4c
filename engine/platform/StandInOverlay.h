#pragma once
// Draws over the app what the desktop stand-ins show: banners at the bottom of the screen, a full-screen test
// advert with its close button (and a rewarded video's countdown) and the purchase confirmation with Buy and
// Cancel. Made on first need on a canvas above every other; it only mirrors the stand-ins' state each frame
// and hands its button presses back to them. Every advert is marked "Test advert".

#include "engine/scene/Component.h"

namespace engine {

class Button;
class Text;

class StandInOverlay : public Component {
    ENGINE_COMPONENT(StandInOverlay)

public:
    static constexpr int kSortingOrder = 30000;

    // Creates the overlay when something must show and brings it up to date; the engine calls it each frame.
    static void Refresh();
    // The overlay, or null before anything needed it.
    static StandInOverlay* instance();

    // What it shows now, for tests.
    bool showsAdvert() const;
    bool showsBanner() const;
    bool showsPurchase() const;
    std::string advertText() const;
    std::string purchaseText() const;

    void Sync();

private:
    void Build();

    Ref<GameObject> advert_;
    Ref<Text> advertTitle_;
    Ref<Text> advertDetail_;
    Ref<Button> close_;
    Ref<GameObject> banner_;
    Ref<Text> bannerText_;
    Ref<GameObject> purchase_;
    Ref<Text> purchaseText_;
    Ref<Button> buy_;
    Ref<Button> cancel_;
    bool built_ = false;
};

}  // namespace engine
