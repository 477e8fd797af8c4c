#pragma once
// One extra canvas or scene renderer that a UIDepthCtrl keeps above its window. The renderer is one that
// draws by a sort order of its own: a sprite renderer or a particle system. A layout writes the unit as
// { "canvas": "path/to/object" } or { "render": "path/to/object" } (the object's particle system, else its
// sprite renderer).

#include "engine/scene/Component.h"
#include "engine/scene/PropertyTraits.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
}

struct UIDepthUnit {
    engine::Ref<engine::Canvas> canvas;
    // A SpriteRenderer or a ParticleSystem.
    engine::Ref<engine::Component> render;

    // Sets the order on the canvas, else on the renderer; nothing for a unit with neither (a component of
    // another kind as the renderer is logged).
    void SetSortingOrder(int order) const;
    // The object's particle system, else its sprite renderer; null when it has neither.
    static engine::Component* RendererOn(engine::GameObject* go);
};

template <>
struct engine::PropertyTraits<UIDepthUnit> {
    static bool Read(const nlohmann::json& j, UIDepthUnit& out, LayoutContext& ctx);
    static nlohmann::json Write(const UIDepthUnit& unit);
    static void Copy(const UIDepthUnit& src, UIDepthUnit& dst, const CloneMap& map);
};
