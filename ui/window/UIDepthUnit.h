#pragma once
// One extra canvas or scene renderer that a UIDepthCtrl keeps above its window. A layout writes it as
// { "canvas": "path/to/object" } or { "render": "path/to/object" }.

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/PropertyTraits.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
}

struct UIDepthUnit {
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::SpriteRenderer> render;
};

template <>
struct engine::PropertyTraits<UIDepthUnit> {
    static bool Read(const nlohmann::json& j, UIDepthUnit& out, LayoutContext& ctx);
    static nlohmann::json Write(const UIDepthUnit& unit);
    static void Copy(const UIDepthUnit& src, UIDepthUnit& dst, const CloneMap& map);
};
