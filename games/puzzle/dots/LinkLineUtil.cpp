/*
 * Places, turns and stretches a line image so that it spans two points.
 */
#include "games/puzzle/dots/LinkLineUtil.h"

#include <cmath>

#include "engine/gui/RectTransform.h"

void LinkLineUtil::Link(engine::RectTransform* line, engine::Vector3 from, engine::Vector3 to, float lineWidth) {
    if (!line) return;
    line->SetLocalPosition(from);
    // From (0, 0) to (0, 10) gives 90 degrees and a length of 10.
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265358979f;
    line->SetLocalEulerAngles({0, 0, degrees});
    line->SetSizeDelta({(to - from).magnitude(), lineWidth});
}
