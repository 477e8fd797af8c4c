#pragma once
// What core needs of a tween: play it again from its start. The UI's tween components implement it, so
// core components can trigger tweens without reaching into the UI layer.

#include "engine/scene/Component.h"

class TweenPlayable : public engine::Component {
    ENGINE_COMPONENT(TweenPlayable)

public:
    // Enables the tween, resets it to its start and plays it.
    virtual void PlayFromStart() = 0;
};
