#pragma once
// The rules of tracing one unit, stroke by stroke, without the screen. A drag starts a stroke within 40 of
// its first point (or nearer than 100, then coming within 40), reaches each next point in order (30; the
// last point 15) and fails once it is 100 or more from the next point, or when the finger lifts before the
// last point. Reaching the last point finishes the stroke at once. At most one failure is reported a drag.

#include <vector>

struct StrokePoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

class StrokeJudge {
public:
    using Stroke = std::vector<StrokePoint>;

    float checkPathDistance = 30;
    float checkPathDistanceEnd = 15;
    float checkPathDistanceStart = 40;
    float checkPathDistanceMax = 100;

    std::vector<Stroke> path;
    int pathIdx = 0;
    int pathLineCount = 0;
    bool isSuccessFirst = false;
    bool isSetFail = false;

    // What an event asks of the screen: a point reached (its marker collected), the stroke begun on its
    // first point (the ink starts), failed (its ink wiped, restarted) or finished.
    struct Step {
        int collected = -1;
        bool began = false;
        bool failed = false;
        bool succeeded = false;
    };

    void Reset(std::vector<Stroke> strokes);
    // Starts stroke idx; false when there is no such stroke.
    bool SetStep(int idx);
    bool HasStroke() const { return pathIdx >= 0 && pathIdx < static_cast<int>(path.size()); }
    // Every stroke finished.
    bool Done() const { return !path.empty() && pathIdx >= static_cast<int>(path.size()); }
    const Stroke* Current() const { return HasStroke() ? &path[static_cast<std::size_t>(pathIdx)] : nullptr; }

    Step Begin(StrokePoint p);
    Step Drag(StrokePoint p);
    Step End();

private:
    bool Reached(StrokePoint p) const;
    bool TooFar(StrokePoint p) const;
    Step Fail();
    Step Succeed();
    float DistanceToNext(StrokePoint p, bool& has) const;
};
