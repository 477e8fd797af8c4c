/*
 * A linear blend that cannot leave its range: step 1.5 gives end, step -1 gives start.
 */
#include "ui/facade/MathUtil.h"

#include "engine/base/Mathf.h"

float MathUtil::lerp(float start, float end, float step) { return start + (end - start) * engine::Mathf::Clamp01(step); }
