/*
 * Gives a depth unit its sort order and moves the unit between layout JSON, memory and clones.
 * Reading a renderer takes two steps: the path is resolved to an object first, and a queued fixup
 * then picks the renderer on that object. SetSortingOrder later uses the canvas when there is one
 * and otherwise finds out the renderer's kind by a cast.
 */
#include "ui/window/UIDepthUnit.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

void UIDepthUnit::SetSortingOrder(int order) const {
    // A live canvas wins: the renderer is then left untouched, even when both are set.
    if (engine::Canvas* c = canvas.Get()) {
        c->SetSortingOrder(order);
        return;
    }
    engine::Component* r = render.Get();
    if (!r) return;
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(r)) {
        particles->SetSortingOrder(order);
    } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r)) {
        sprite->SetSortingOrder(order);
    } else {
        engine::LogError(engine::Concat("UIDepthCtrl: ", r->ClassName(), " on \"", r->transform()->GetPath(),
                                        "\" has no sort order"));
    }
}

engine::Component* UIDepthUnit::RendererOn(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* particles = go->GetComponent<engine::ParticleSystem>()) return particles;
    return go->GetComponent<engine::SpriteRenderer>();
}

bool engine::PropertyTraits<UIDepthUnit>::Read(const nlohmann::json& j, UIDepthUnit& out, LayoutContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected { \"canvas\": path } or { \"render\": path }");
        return false;
    }
    // Both keys are optional; with neither, the unit reads as empty and still keeps its number in
    // the list.
    if (auto it = j.find("canvas"); it != j.end()) PropertyTraits<Ref<Canvas>>::Read(*it, out.canvas, ctx);
    if (auto it = j.find("render"); it != j.end()) {
        // The object's path is resolved first (the fixups run in order), then its renderer is taken.
        auto object = std::make_shared<Ref<GameObject>>();
        PropertyTraits<Ref<GameObject>>::Read(*it, *object, ctx);
        // The object holder is shared so that it outlives this call, while out is held by
        // reference, so the unit must stay at its address until the fixups have run. The path,
        // class and property are copied, since ctx may describe another property by then.
        ctx.fixups.push_back([&out, object, objectPath = ctx.objectPath, className = ctx.className,
                              property = ctx.property](const LayoutContext& done) {
            GameObject* go = object->Get();
            if (!go) return;  // a missing path is reported by the path itself
            out.render = UIDepthUnit::RendererOn(go);
            if (out.render) return;
            LayoutContext where;
            where.layoutPath = done.layoutPath;
            where.objectPath = objectPath;
            where.className = className;
            where.property = property;
            where.Error("no ParticleSystem or SpriteRenderer at \"" + go->transform()->GetPath() + "\"");
        });
    }
    return true;
}

nlohmann::json engine::PropertyTraits<UIDepthUnit>::Write(const UIDepthUnit& unit) {
    return {{"canvas", PropertyTraits<Ref<Canvas>>::Write(unit.canvas)},
            {"render", PropertyTraits<Ref<Component>>::Write(unit.render)}};
}

void engine::PropertyTraits<UIDepthUnit>::Copy(const UIDepthUnit& src, UIDepthUnit& dst, const CloneMap& map) {
    PropertyTraits<Ref<Canvas>>::Copy(src.canvas, dst.canvas, map);
    PropertyTraits<Ref<Component>>::Copy(src.render, dst.render, map);
}
