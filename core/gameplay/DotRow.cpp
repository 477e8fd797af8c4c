/*
 * Grows a row of copied dots and sets which are visible and lit; backs and lights run in parallel,
 * so index i means the same dot in both.
 */
#include "core/gameplay/DotRow.h"

#include "engine/scene/Instantiate.h"

namespace DotRow {

void Grow(engine::GameObject* dot, engine::Transform* parent, int max, std::vector<engine::Ref<engine::GameObject>>& backs,
          std::vector<engine::Ref<engine::GameObject>>& lights) {
    if (!dot) return;
    while (static_cast<int>(backs.size()) < max) {
        engine::GameObject* copy = engine::Instantiate(dot, parent, false);
        if (!copy) break;
        backs.emplace_back(copy);
        engine::Transform* t = copy->transform();
        // A dot without a child still adds an empty entry, keeping the two lists aligned.
        lights.emplace_back(t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr);
    }
}

void Show(const std::vector<engine::Ref<engine::GameObject>>& backs,
          const std::vector<engine::Ref<engine::GameObject>>& lights, int max, const std::function<bool(int)>& lit) {
    // With 5 dots and max 3, dots 3 and 4 are hidden, yet lit is still asked about them, so it
    // must accept indexes past max.
    for (std::size_t i = 0; i < backs.size(); ++i) {
        const int index = static_cast<int>(i);
        if (engine::GameObject* back = backs[i].Get()) back->SetActive(index < max);
        if (i < lights.size())
            if (engine::GameObject* light = lights[i].Get()) light->SetActive(lit(index));
    }
}

}  // namespace DotRow
