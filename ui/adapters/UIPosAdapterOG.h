#pragma once
// The hub's copy of UIPosAdapter: the same fields, defaults and behaviour under its own layout name.

#include "ui/adapters/UIPosAdapter.h"

class UIPosAdapterOG : public UIPosAdapter {
    ENGINE_COMPONENT(UIPosAdapterOG)
};
