/*
 * Moves an object along a list of points at constant speed, one step per FixedUpdate. paths is the
 * whole route and curList the points still ahead, used up from the front. When curList runs out,
 * moveType decides between stopping and refilling it from paths, with the route reversed first for
 * Pingpong. OnMoveEnd reports each finished pass.
 */
#include "ui/hints/ZinPathMove.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinPathMove>([](auto& type) {
    type.Field("paths", &ZinPathMove::paths);
    type.Field("speed", &ZinPathMove::speed);
    type.Field("moveType", &ZinPathMove::moveType);
    type.Field("isPlayAwake", &ZinPathMove::isPlayAwake);
    type.Field("isFreezeRotation", &ZinPathMove::isFreezeRotation);
    type.Field("rotationLerpStep", &ZinPathMove::rotationLerpStep);
    type.Field("isStop", &ZinPathMove::isStop);
    type.Field("isLocal", &ZinPathMove::isLocal);
    type.Field("isEasyMode", &ZinPathMove::isEasyMode);
});
}  // namespace

engine::Vector3 ZinPathMove::Position() const {
    return isLocal ? transform()->localPosition() : transform()->position();
}

void ZinPathMove::SetPosition(engine::Vector3 p) {
    if (isLocal) {
        transform()->SetLocalPosition(p);
    } else {
        transform()->SetPosition(p);
    }
}

void ZinPathMove::Awake() {
    // Appends, so points already queued before Awake are visited first.
    curList.insert(curList.end(), paths.begin(), paths.end());
    if (isPlayAwake) StartMove();
}

void ZinPathMove::ResetPaths(std::vector<engine::Vector3> newPaths) {
    paths = std::move(newPaths);
    curList = paths;
}

void ZinPathMove::StartMove() {
    // With nothing queued isStop is left as it was.
    if (curList.empty()) return;
    // The first point is jumped to, not travelled to; movement begins toward the second.
    SetPosition(curList.front());
    curList.erase(curList.begin());
    isStop = false;
}

void ZinPathMove::FixedUpdate() {
    if (isStop) return;
    if (curList.empty()) {
        if (moveType == MoveType::Onece || paths.empty()) {
            // A looping mover with nothing to go round halts without announcing a pass.
            bool announce = moveType == MoveType::Onece;
            // Set before the handler runs, so that a handler can queue points and call StartMove
            // without being overruled.
            isStop = true;
            if (announce && OnMoveEnd) OnMoveEnd();
            return;
        }
        // Reverses the stored route itself: A, B, C becomes C, B, A, so the new pass begins at C,
        // where the last one ended, and the next refill turns it back.
        if (moveType == MoveType::Pingpong) std::reverse(paths.begin(), paths.end());
        curList.insert(curList.end(), paths.begin(), paths.end());
        StartMove();
        if (OnMoveEnd) OnMoveEnd();
        // The handler may have stopped the mover or changed the list, and a route of one point is
        // already used up by StartMove; front() needs a point.
        if (isStop || curList.empty()) return;
    }
    engine::Vector3 point = curList.front();
    // TurnToward works in world space, so a local point is first converted through the parent.
    if (!isFreezeRotation) TurnToward(isLocal && transform()->parent() ? transform()->parent()->TransformPoint(point) : point);
    engine::Vector3 position = Position();
    engine::Vector3 d = point - position;
    float step = speed * engine::Time::fixedDeltaTime();
    float distance = d.magnitude();
    // Lands exactly on the point instead of passing it; the rest of the step is dropped. At speed
    // 100 and 0.02 s the step is 2, so a point 1.5 away is reached now.
    if (distance <= step) {
        SetPosition(point);
        curList.erase(curList.begin());
        return;
    }
    // Guards the division below when the distance is next to nothing but the step is smaller
    // still, as with zero speed.
    if (distance <= 0.00001f) return;
    SetPosition(position + d / distance * step);
}

void ZinPathMove::TurnToward(engine::Vector3 point) {
    engine::Vector3 d = point - transform()->position();
    // Closer than about 0.00001 in the plane there is no usable direction, so the rotation is
    // kept.
    if (d.x * d.x + d.y * d.y <= 1e-10f) return;
    // The up axis toward the point, turning about z only: the UI is flat.
    float target = std::atan2(-d.x, d.y) * engine::Mathf::Rad2Deg;
    float current = transform()->eulerAngles().z;
    // Covers a fraction of the remaining angle each step, the shorter way round: from 350 to 10
    // with 0.5 gives 360, not 180.
    float z = engine::Mathf::LerpAngle(current, target, rotationLerpStep);
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, z));
}
