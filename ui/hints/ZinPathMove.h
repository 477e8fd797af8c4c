#pragma once
// Walks its object through way-points at a fixed speed, one move each fixed step, landing exactly on each
// point: once, in a loop (jumping back to the first point) or back and forth. OnMoveEnd runs at the end of
// every pass. A looping mover without way-points stops, raising nothing.

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/PropertyTraits.h"

class ZinPathMove : public engine::Component {
    ENGINE_COMPONENT(ZinPathMove)

public:
    enum class MoveType { Onece = 0, Loop = 1, Pingpong = 2 };

    std::function<void()> OnMoveEnd;
    // The way-points: local positions with isLocal, world positions without.
    std::vector<engine::Vector3> paths;
    // The points still to visit.
    std::vector<engine::Vector3> curList;
    // Units a second.
    float speed = 1.0f;
    MoveType moveType = MoveType::Onece;
    // Start moving when created.
    bool isPlayAwake = false;
    // When false the object's up axis turns toward the next point, rotationLerpStep of the turn each step.
    bool isFreezeRotation = true;
    float rotationLerpStep = 0.1f;
    bool isStop = true;
    bool isLocal = true;
    // Both modes move the same way.
    bool isEasyMode = true;

    // New way-points; the points to visit become all of them.
    void ResetPaths(std::vector<engine::Vector3> newPaths);
    // Takes the first point to visit, puts the object on it and runs; nothing when none is left.
    void StartMove();
    void Stop() { isStop = true; }
    void Continue() { isStop = false; }

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 p);
    void TurnToward(engine::Vector3 point);
};

template <>
struct engine::EnumNames<ZinPathMove::MoveType> {
    using E = ZinPathMove::MoveType;
    static constexpr bool kDefined = true;
    static constexpr std::pair<std::string_view, E> kNames[] = {
        {"Onece", E::Onece}, {"Loop", E::Loop}, {"Pingpong", E::Pingpong}};
};
