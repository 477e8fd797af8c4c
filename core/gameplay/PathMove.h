#pragma once
// Moves its object through way-points at a speed, in fixed steps while its game plays (or when it has
// none). Way-points are offsets from where the object stands when it starts (local positions with isLocal,
// world positions without). At the end of a pass it stops (Onece), starts again from the first way-point
// (Loop) or runs the way-points backwards (Pingpong); Loop and Pingpong need at least two way-points and do
// nothing with fewer.

#include <functional>
#include <utility>
#include <vector>

#include "core/timers/GameElement.h"
#include "engine/base/Vector3.h"
#include "engine/scene/PropertyTraits.h"

class PathMove : public GameElement {
    ENGINE_COMPONENT(PathMove)

public:
    enum MoveType : int { Onece = 0, Loop = 1, Pingpong = 2 };

    // At the end of each pass.
    std::function<void()> OnMoveEnd;
    std::vector<engine::Vector3> paths;
    // The way-points still ahead in this pass.
    std::vector<engine::Vector3> curList;
    // Units a second.
    float speed = 1.0f;
    MoveType moveType = Onece;
    // Start moving before the first frame.
    bool isPlayAwake = false;
    // When false the object turns to face the next way-point each step.
    bool isFreezeRotation = true;
    // Halted (from construction until StartMove finds a way-point).
    bool isStop = true;
    bool isLocal = true;
    // Kept for layouts; nothing depends on it.
    bool isEasyMode = true;

    // New way-points (as offsets from the object's position now); does not start the mover.
    void ResetPaths(std::vector<engine::Vector3> newPaths);
    // Puts the object on the first way-point ahead and runs.
    void StartMove();
    void Stop() { isStop = true; }
    void Continue() { isStop = false; }
    // The next way-point, or (0, 0, 0) when none is ahead.
    engine::Vector3 GetNextPos() const;
    // Reverses the way-points.
    void ReversePos();
    // One step of movement toward the next way-point.
    void MoveEasyLogic();
    void MoveProLogic() { MoveEasyLogic(); }

    void Start() override;

protected:
    void DoFixedUpdate() override;

private:
    void MakeRelative(std::vector<engine::Vector3>& points) const;
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 p);
    bool RunsAround() const { return moveType == Loop || moveType == Pingpong; }
};

template <>
struct engine::EnumNames<PathMove::MoveType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, PathMove::MoveType> kNames[] = {
        {"Onece", PathMove::Onece}, {"Loop", PathMove::Loop}, {"Pingpong", PathMove::Pingpong}};
};
