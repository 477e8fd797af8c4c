/*
 * Stores the value, then has DotRow make the dots and light those with an index below it, so 3
 * lights dots 0, 1 and 2.
 */
#include "core/gameplay/PointProgressBar.h"

#include "core/gameplay/DotRow.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"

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
    // An empty par marks the first refresh: the parent is chosen and the template hidden once.
    // Without a template the value is kept but nothing is drawn.
    if (!par) {
        if (!dot) {
            engine::LogError("PointProgressBar: no dot template (item)");
            return;
        }
        engine::Component* g = group.Get();
        par = g ? g->transform() : dot->transform()->parent();
        dot->SetActive(false);
    }
    DotRow::Grow(dot, par.Get(), max, backs, lights);
    DotRow::Show(backs, lights, max, [this](int i) { return i < value; });
}
