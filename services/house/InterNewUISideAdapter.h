#pragma once
// Sizes a house advert's side bar for the device: its height as InterNewUIAdapter does, and its scale
// normalRate on a normal device, adpateRate on a narrow one.

#include "services/house/InterNewUIAdapter.h"

class InterNewUISideAdapter : public InterNewUIAdapter {
    ENGINE_COMPONENT(InterNewUISideAdapter)

public:
    float normalRate = 1;
    float adpateRate = 0.9f;

protected:
    void Adapt(engine::RectTransform& rect, bool normal) override;
};
