/*
 * A hit counts only while both its raycaster and object are set.
 */
#include "engine/input/RaycastResult.h"

#include "engine/input/BaseRaycaster.h"

namespace engine {

bool RaycastResult::isValid() const { return module && gameObject; }

}  // namespace engine
