/*
 * Judges a drag against the current stroke, whose points must be reached in order. Begin opens an
 * attempt, each Drag takes at most one point, and End closes it; the Step returned tells the
 * caller what changed. Succeed moves pathIdx on, and the caller then calls SetStep to start the
 * next stroke.
 */
#include "games/english/draw/StrokeJudge.h"

#include <cmath>

void StrokeJudge::Reset(std::vector<Stroke> strokes) {
    path = std::move(strokes);
    SetStep(0);
}

bool StrokeJudge::SetStep(int idx) {
    // A refused index changes nothing, so after the last stroke pathIdx stays one past the end.
    if (path.empty() || idx < 0 || idx >= static_cast<int>(path.size())) return false;
    pathIdx = idx;
    pathLineCount = 0;
    return true;
}

float StrokeJudge::DistanceToNext(StrokePoint p, bool& has) const {
    const Stroke* stroke = Current();
    has = stroke && pathLineCount < static_cast<int>(stroke->size());
    if (!has) return 0;
    const StrokePoint& q = (*stroke)[static_cast<std::size_t>(pathLineCount)];
    const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool StrokeJudge::Reached(StrokePoint p) const {
    bool has = false;
    const float d = DistanceToNext(p, has);
    if (!has) return false;
    const int last = static_cast<int>(Current()->size()) - 1;
    // The first point is tested first, so a stroke of one point uses the start radius.
    const float radius = pathLineCount == 0      ? checkPathDistanceStart
                         : pathLineCount == last ? checkPathDistanceEnd
                                                 : checkPathDistance;
    return d <= radius;
}

bool StrokeJudge::TooFar(StrokePoint p) const {
    bool has = false;
    const float d = DistanceToNext(p, has);
    // With no point left to reach, nothing counts as too far.
    return has && d >= checkPathDistanceMax;
}

StrokeJudge::Step StrokeJudge::Begin(StrokePoint p) {
    if (!HasStroke()) {
        isSuccessFirst = false;
        return {};
    }
    isSetFail = false;
    pathLineCount = 0;
    if (TooFar(p)) return Fail();
    isSuccessFirst = true;
    Step step;
    if (Reached(p)) {
        step.began = true;
        step.collected = 0;
        pathLineCount = 1;
    }
    return step;
}

StrokeJudge::Step StrokeJudge::Drag(StrokePoint p) {
    // Also met when the finger keeps moving after a finished stroke: that reports one failure, and
    // isSetFail silences the rest until the next Begin.
    if (!isSuccessFirst || TooFar(p)) return Fail();
    Step step;
    if (!Reached(p)) return step;
    step.began = pathLineCount == 0;
    step.collected = pathLineCount++;
    if (pathLineCount >= static_cast<int>(Current()->size())) {
        Step done = Succeed();
        // Succeed returns a new Step, so the last point and a possible start are copied into it.
        done.collected = step.collected;
        done.began = step.began;
        return done;
    }
    return step;
}

StrokeJudge::Step StrokeJudge::End() {
    if (!isSuccessFirst) return Fail();
    isSuccessFirst = false;
    // Serves strokes that Drag cannot finish: one with a single point, already taken in Begin, or
    // one with no points.
    if (Current() && pathLineCount >= static_cast<int>(Current()->size())) return Succeed();
    return Fail();
}

StrokeJudge::Step StrokeJudge::Fail() {
    if (isSetFail) return {};
    isSuccessFirst = false;
    isSetFail = true;
    Step step;
    step.failed = true;
    return step;
}

StrokeJudge::Step StrokeJudge::Succeed() {
    isSuccessFirst = false;
    ++pathIdx;
    Step step;
    step.succeeded = true;
    return step;
}
