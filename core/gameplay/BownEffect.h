#pragma once
// On every explosion-effect template: the effect number it was made for.

#include "engine/scene/Component.h"

class BownEffect : public engine::Component {
    ENGINE_COMPONENT(BownEffect)

public:
    int id = 0;

    // The effects' own start; nothing here.
    virtual void Play(int depth) {}
};
