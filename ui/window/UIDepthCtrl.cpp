#include "ui/window/UIDepthCtrl.h"

#include "engine/gui/Canvas.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/window/Window.h"

bool engine::PropertyTraits<UIDepthUnit>::Read(const nlohmann::json& j, UIDepthUnit& out, LayoutContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected { \"canvas\": path } or { \"render\": path }");
        return false;
    }
    if (auto it = j.find("canvas"); it != j.end()) PropertyTraits<Ref<Canvas>>::Read(*it, out.canvas, ctx);
    if (auto it = j.find("render"); it != j.end()) PropertyTraits<Ref<SpriteRenderer>>::Read(*it, out.render, ctx);
    return true;
}

nlohmann::json engine::PropertyTraits<UIDepthUnit>::Write(const UIDepthUnit& unit) {
    return {{"canvas", PropertyTraits<Ref<Canvas>>::Write(unit.canvas)},
            {"render", PropertyTraits<Ref<SpriteRenderer>>::Write(unit.render)}};
}

void engine::PropertyTraits<UIDepthUnit>::Copy(const UIDepthUnit& src, UIDepthUnit& dst, const CloneMap& map) {
    PropertyTraits<Ref<Canvas>>::Copy(src.canvas, dst.canvas, map);
    PropertyTraits<Ref<SpriteRenderer>>::Copy(src.render, dst.render, map);
}

namespace {

const bool kRegistered = engine::RegisterComponent<UIDepthCtrl>([](auto& type) {
    type.Field("autoCheckWindow", &UIDepthCtrl::autoCheckWindow);
    type.Field("sortUnits", &UIDepthCtrl::sortUnits);
    type.Field("startDepthAdd", &UIDepthCtrl::startDepthAdd);
    type.Field("win", &UIDepthCtrl::win);
});

}  // namespace

void UIDepthCtrl::SetDepth(int depth) {
    for (std::size_t k = 0; k < sortUnits.size(); ++k) {
        const int order = depth + static_cast<int>(k) + startDepthAdd;
        if (engine::Canvas* c = sortUnits[k].canvas.Get()) {
            c->SetSortingOrder(order);
        } else if (engine::SpriteRenderer* r = sortUnits[k].render.Get()) {
            r->SetSortingOrder(order);
        }
    }
}

Window* UIDepthCtrl::NearestWindow(engine::GameObject* go) {
    for (; go; go = go->parentObject())
        if (auto* w = go->GetComponent<Window>()) return w;
    return nullptr;
}

bool UIDepthCtrl::Follow(Window* found) {
    if (followed_) return true;
    if (!found) return false;
    win = found;
    followed_ = found;
    found->OnDepthChange.Add(this, [this](int depth) { SetDepth(depth); });
    SetDepth(found->depth);
    return true;
}

void UIDepthCtrl::OnEnable() {
    if (followed_) return;
    if (Window* preset = win.Get()) {
        Follow(preset);
        return;
    }
    if (!autoCheckWindow) return;
    if (Follow(NearestWindow(gameObject()))) return;
    StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        Follow(NearestWindow(gameObject()));
    });
}
