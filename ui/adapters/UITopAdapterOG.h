#pragma once
// The hub's copy of UITopAdapter: the same fields, defaults and behaviour under its own layout name.

#include "ui/adapters/UITopAdapter.h"

class UITopAdapterOG : public UITopAdapter {
    ENGINE_COMPONENT(UITopAdapterOG)
};
