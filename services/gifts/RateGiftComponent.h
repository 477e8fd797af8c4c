/*
 * Selects the rate gift through type(); everything else comes from the base class.
 */
#pragma once
// The rate gift's entry.

#include "services/gifts/OneTimeGiftComponent.h"

class RateGiftComponent : public OneTimeGiftComponent {
    ENGINE_COMPONENT(RateGiftComponent)

protected:
    GiftMgr::GiftType type() const override { return GiftMgr::GiftType::Rate; }
};
