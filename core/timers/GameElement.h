#pragma once
// Base of components that run with a game: their per-frame and fixed-step hooks run while the optional
// game is playing (or when none is set), the ...WhenStop hooks otherwise (UnStart, Stop, Over).

#include "core/timers/ZinGame.h"
#include "engine/scene/Component.h"

class GameElement : public engine::Component {
    ENGINE_COMPONENT(GameElement)

public:
    // Set in the layout or left empty; a destroyed game counts as empty.
    engine::Ref<ZinGame> game;

    bool isStop() const;
    bool isGaming() const;

    void Update() override;
    void FixedUpdate() override;

protected:
    virtual void DoUpdate() {}
    virtual void DoUpdateWhenStop() {}
    virtual void DoFixedUpdate() {}
    virtual void DoFixedUpdateWhenStop() {}
};
