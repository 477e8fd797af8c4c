/*
 * Keeps a row of dots in step with max and value, leaving the copying and lighting to DotRow.
 * Fresh does the one-time setup on its first call, so SetValue needs no earlier step.
 */
#include "ui/widgets/PointBar.h"

#include "core/gameplay/DotRow.h"

#include "engine/gui/LayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"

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
        // The parent is chosen once: the group if set, otherwise the template's own parent.
        // Changing group after the first Fresh has no effect.
        if (engine::LayoutGroup* g = group.Get()) {
            par = g->transform();
        } else if (dot) {
            par = dot->transform()->parent();
        }
        if (dot) dot->SetActive(false);
    }
    DotRow::Grow(dot, par.Get(), max, backs, lights);
    // Indexes start at 0, so value 2 lights the third dot.
    DotRow::Show(backs, lights, max, [this](int i) { return i == value; });
}
