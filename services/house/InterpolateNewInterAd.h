#pragma once
// The house panel: one of the maker's apps (place 9 unless the layout says) with its icon and big picture.
// Nothing in this app shows it; a control in a layout may call Show.

#include "services/house/InterpolateNewView.h"

class InterpolateNewInterAd : public InterpolateNewView {
    ENGINE_COMPONENT(InterpolateNewInterAd)

public:
    engine::Ref<engine::RawImage> banner;

    InterpolateNewInterAd() { pos = 9; }
    void Show() { ShowNext(); }
    void Hide();

protected:
    void ShowPictures() override;
};
