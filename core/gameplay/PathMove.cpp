/*
 * Keeps the full route in paths and eats a working copy, curList, from the front as way-points are
 * reached. Each fixed step either moves toward the front point or, when none is left, ends the
 * pass and perhaps refills the copy. isStop gates all of it.
 */
#include "core/gameplay/PathMove.h"

#include <algorithm>

#include "core/gameplay/TransformFacing.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PathMove, GameElement>([](auto& type) {
    type.Field("paths", &PathMove::paths);
    type.Field("speed", &PathMove::speed);
    type.Field("moveType", &PathMove::moveType);
    type.Field("isPlayAwake", &PathMove::isPlayAwake);
    type.Field("isFreezeRotation", &PathMove::isFreezeRotation);
    type.Field("isLocal", &PathMove::isLocal);
    type.Field("isEasyMode", &PathMove::isEasyMode);
});
}  // namespace

engine::Vector3 PathMove::Position() const {
    return isLocal ? transform()->localPosition() : transform()->position();
}

void PathMove::SetPosition(engine::Vector3 p) {
    if (isLocal) {
        transform()->SetLocalPosition(p);
    } else {
        transform()->SetPosition(p);
    }
}

void PathMove::MakeRelative(std::vector<engine::Vector3>& points) const {
    const engine::Vector3 origin = Position();
    for (auto& p : points) p += origin;
}

void PathMove::Start() {
    // The offsets become absolute points in place, so later passes refill from paths without
    // adding the origin again.
    MakeRelative(paths);
    curList.insert(curList.end(), paths.begin(), paths.end());
    if (isPlayAwake) StartMove();
}

void PathMove::ResetPaths(std::vector<engine::Vector3> newPaths) {
    paths = std::move(newPaths);
    MakeRelative(paths);
    curList = paths;
}

void PathMove::StartMove() {
    // Going round needs somewhere to go: with fewer than two way-points the mover stays halted.
    if (RunsAround() && paths.size() < 2) return;
    if (curList.empty()) return;
    SetPosition(curList.front());
    curList.erase(curList.begin());
    isStop = false;
}

engine::Vector3 PathMove::GetNextPos() const {
    return curList.empty() ? engine::Vector3::zero() : curList.front();
}

// Only paths turns round; a pass already in curList keeps its order.
void PathMove::ReversePos() {
    std::reverse(paths.begin(), paths.end());
}

void PathMove::DoFixedUpdate() {
    if (isStop) return;
    // The end of a pass is noticed on the step after the last way-point was reached.
    if (curList.empty()) {
        if (!RunsAround()) {
            // Halting comes before the callback, so OnMoveEnd can set new paths and call StartMove
            // without being overruled.
            isStop = true;
            if (OnMoveEnd) OnMoveEnd();
            return;
        }
        if (paths.size() < 2) {  // way-points replaced by too few to go round: halt quietly
            isStop = true;
            return;
        }
        // After A, B, C the next pass is C, B, A, and StartMove puts the object on C, where it
        // already stands. A Loop jumps back to A instead.
        if (moveType == Pingpong) ReversePos();
        curList.insert(curList.end(), paths.begin(), paths.end());
        StartMove();
        if (OnMoveEnd) OnMoveEnd();
        // The callback runs with the new pass ready and may have called Stop, which must hold from
        // this step on.
        if (isStop) return;
    }
    MoveEasyLogic();
}

void PathMove::MoveEasyLogic() {
    if (curList.empty()) return;
    const engine::Vector3 target = curList.front();
    if (!isFreezeRotation) TransformFacing::FaceUp(transform(), target);
    const engine::Vector3 position = Position();
    const engine::Vector3 d = target - position;
    const float s = speed * engine::Time::fixedDeltaTime();
    const float length = d.magnitude();
    // Landing exactly on the point prevents overshoot; the rest of the step is not carried over.
    // At speed 5 and a 0.02 s step, s is 0.1.
    if (length <= s) {
        SetPosition(target);
        curList.erase(curList.begin());
        return;
    }
    // Such a small length gets here only when s is smaller still, as with speed 0; the zero
    // direction avoids dividing by almost nothing.
    const engine::Vector3 direction = length <= 0.00001f ? engine::Vector3::zero() : d / length;
    SetPosition(position + direction * s);
}
