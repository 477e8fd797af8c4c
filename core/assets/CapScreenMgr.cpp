/*
 * Captures part of the screen in a coroutine: it creates the texture first, waits for the end of
 * the frame, reads the pixels and hands the result to the callback.
 */
#include "core/assets/CapScreenMgr.h"

#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CapScreenMgr>();
}  // namespace

void CapScreenMgr::CapScreen(engine::Vector2 start, int w, int h, OnCaped onCaped) {
    StartRoutine([start, w, h, onCaped = std::move(onCaped)]() -> engine::Routine {
        std::shared_ptr<engine::Texture> texture;
        if (w > 0 && h > 0) {
            texture = engine::Texture::Create(w, h);
        } else {
            engine::LogError(engine::Concat("CapScreenMgr: nothing to capture in ", w, " x ", h));
        }
        // The read must come after this wait, when the frame has been drawn. A bad size waits too
        // and then calls back with a null texture.
        co_await engine::WaitEndOfFrame{};
        if (texture) {
            if (texture->ReadPixels(engine::Rect(start.x, start.y, float(w), float(h)), 0, 0)) {
                texture->Apply();
            } else {
                texture = nullptr;
            }
        }
        if (onCaped) onCaped(texture);
    });
}
