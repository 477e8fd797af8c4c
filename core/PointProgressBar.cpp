/*
 * Shows a value as a row of dots cloned from a template, lighting a dot through its first child.
 * Refresh does the work and may be called again after max or value changes; backs and lights are
 * matched by index.
 */
#include "core/PointProgressBar.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PointProgressBar>([](auto& type) {
    type.Field("item", &PointProgressBar::item);
    type.Field("group", &PointProgressBar::group);
    type.Field("max", &PointProgressBar::max);
    type.Field("value", &PointProgressBar::value);
});
}  // namespace

void PointProgressBar::SetValue(int v) {
    value = v;
    Refresh();
}

void PointProgressBar::Refresh() {
    engine::GameObject* dot = item.Get();
    // An unset par marks the first call, which picks the parent and hides the template.
    if (!par) {
        if (!dot) {
            engine::LogError("PointProgressBar: no dot template (item)");
            return;
        }
        engine::Component* g = group.Get();
        par = g ? g->transform() : dot->transform()->parent();
        dot->SetActive(false);
    }
    // Dots are only added, never destroyed: lowering max from 5 to 3 hides two, and raising it
    // again reuses them.
    while (static_cast<int>(backs.size()) < max && dot) {
        engine::GameObject* back = engine::Instantiate(dot, par.Get());
        backs.push_back(back);
        engine::Transform* t = back->transform();
        // A dot without a child still gets an entry, to keep the indexes aligned.
        lights.push_back(t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr);
    }
    for (std::size_t i = 0; i < backs.size(); ++i) {
        const int index = static_cast<int>(i);
        if (engine::GameObject* back = backs[i].Get()) back->SetActive(index < max);
        if (i < lights.size())
            if (engine::GameObject* light = lights[i].Get()) light->SetActive(index < value);
    }
}
