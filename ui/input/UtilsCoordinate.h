#pragma once
// Screen positions to UI positions (the 1080-wide reference).

#include "engine/base/Vector2.h"

namespace engine {
class RectTransform;
}

class UtilsCoordinate {
public:
    // The UI position of a screen position in rectTf (the UI root canvas's rectangle when none): for a camera
    // or world root, scaled to the reference and shifted to the lower-left corner of the UI; for a screen
    // overlay, relative to the rectangle's lower-left corner when inside it, else to its pivot. (0, 0) when
    // the conversion fails or there is no rectangle.
    static engine::Vector2 GetUIPosFromScreen(engine::Vector2 pos, const engine::RectTransform* rectTf = nullptr);
};
