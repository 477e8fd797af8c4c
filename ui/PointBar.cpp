/*
 * Shows a value as a row of dots copied from one template, with only the dot at that index lit.
 * Copies are made when the maximum grows and are kept afterwards, so a smaller maximum just hides
 * the surplus.
 */
#include "ui/PointBar.h"

#include "engine/gui/LayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PointBar>([](engine::TypeBuilder<PointBar>& type) {
    type.Field("item", &PointBar::item);
    type.Field("group", &PointBar::group);
    type.Field("max", &PointBar::max);
    type.Field("value", &PointBar::value);
});
}  // namespace

void PointBar::SetValue(int v) {
    value = v;
    Fresh();
}

void PointBar::Fresh() {
    engine::GameObject* dot = item.Get();
    if (!isInit_) {
        isInit_ = true;
        if (engine::LayoutGroup* g = group.Get()) {
            par = g->transform();
        } else if (dot) {
            par = dot->transform()->parent();
        }
        // The template only serves for copying; the copies get their own active state below.
        if (dot) dot->SetActive(false);
    }
    if (dot) {
        while (static_cast<int>(backs.size()) < max) {
            engine::GameObject* copy = engine::Instantiate(dot, par.Get(), false);
            if (!copy) break;
            backs.emplace_back(copy);
            engine::Transform* lit = copy->transform()->childCount() > 0 ? copy->transform()->GetChild(0) : nullptr;
            // A copy without a child still adds an empty entry, which keeps both lists in step.
            lights.emplace_back(lit ? lit->gameObject() : nullptr);
        }
    }
    for (std::size_t i = 0; i < backs.size(); ++i) {
        const int index = static_cast<int>(i);
        if (engine::GameObject* back = backs[i].Get()) back->SetActive(index < max);
        // Indexes start at 0, so value 0 lights the first dot and -1 lights none.
        if (engine::GameObject* light = lights[i].Get()) light->SetActive(index == value);
    }
}
