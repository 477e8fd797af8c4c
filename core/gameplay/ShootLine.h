#pragma once
// An aiming line of balls running up the line's local y axis: each frame every ball advances speed units,
// wraps to the bottom past the far end, shrinks with distance and bounces off two side walls (mirrored
// inside them, its z angle mirrored too).

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ShootLine : public engine::Component {
    ENGINE_COMPONENT(ShootLine)

public:
    // Length of the line; after creation the length plus StartY.
    int MaxL = 1200;
    // The jump back at the far end: (0, length, 0).
    engine::Vector3 mv;
    // Distance of the first ball from the origin.
    int StartY = 50;
    int maxBall = 30;
    // Units a frame (not scaled by time).
    float speed = 1.0f;
    // Scale of a ball at the far end.
    float minScale = 0.3f;
    // Taken off the walls.
    int BallRadius = 20;
    // Balls take the line's angles and mirror them at a wall.
    bool unitCanRotation = true;
    // The ball template and the balls' parent.
    engine::Ref<engine::GameObject> sources;
    engine::Ref<engine::Transform> ballParent;
    // Each ball's position along the unrotated line, and the balls in the same order.
    std::vector<engine::Vector3> poses;
    std::vector<engine::Ref<engine::Transform>> tfs;
    // Distance between the walls, and of a wall from the centre; after creation less the ball radius.
    int width = 540;
    int halfWidth = 270;
    engine::Vector3 temp;
    engine::Vector3 rot;

    void Start() override;
    void Update() override;
};
