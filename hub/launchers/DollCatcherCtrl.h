#pragma once
// Opens the claw machine, which plays in portrait: the input blocker ("UIEngine/top") covers the turn of a
// landscape screen to portrait and the half second it takes, then claw machine 1 opens.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

class DollCatcherCtrl : public engine::Component {
    ENGINE_COMPONENT(DollCatcherCtrl)
public:
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr int kMechineId = 1;

    // Stops a turn under way and starts again.
    void CheckAndShowWindow();

private:
    engine::Routine TurnAndOpen();

    engine::Ref<engine::GameObject> top_;
    bool topFound_ = false;
    engine::RoutineHandle routine_{};
};
