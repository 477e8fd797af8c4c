#pragma once
// Sizes the height of a house advert's top bar for the device (see InterNewUIAdapter).

#include "services/house/InterNewUIAdapter.h"

class InterNewUITopAdapter : public InterNewUIAdapter {
    ENGINE_COMPONENT(InterNewUITopAdapter)
};
