#pragma once
// Copies a rectangle of the drawn screen into a new texture once the current frame has been drawn.

#include <functional>
#include <memory>

#include "core/entry/SingerMonoObject.h"
#include "engine/base/Vector2.h"

namespace engine {
class Texture;
}

class CapScreenMgr : public SingerMonoObject<CapScreenMgr> {
    ENGINE_COMPONENT(CapScreenMgr)

public:
    using OnCaped = std::function<void(std::shared_ptr<engine::Texture>)>;

    // start: the rectangle's lower-left corner in screen pixels (origin bottom-left). Pixels outside the
    // screen read transparent. onCaped gets the texture after this frame was drawn, and then owns it; it
    // gets none for a width or height below 1 or when there is no screen to read.
    void CapScreen(engine::Vector2 start, int w, int h, OnCaped onCaped);
};
