/*
 * Selects the share gift through type(); everything else comes from the base class.
 */
#pragma once
// The share gift's entry.

#include "services/gifts/OneTimeGiftComponent.h"

class ShareGiftComponent : public OneTimeGiftComponent {
    ENGINE_COMPONENT(ShareGiftComponent)

protected:
    GiftMgr::GiftType type() const override { return GiftMgr::GiftType::Share; }
};
