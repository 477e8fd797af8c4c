#pragma once
// The part two dot-row widgets share: copies of a template dot under a parent, each with its first child as
// the lit part, made as needed and never removed; then dots past max hidden and each lit as the widget says.

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace DotRow {

// Adds copies of dot under parent until there are max of them; nothing when dot is missing.
void Grow(engine::GameObject* dot, engine::Transform* parent, int max, std::vector<engine::Ref<engine::GameObject>>& backs,
          std::vector<engine::Ref<engine::GameObject>>& lights);

// Shows the first max dots and lights dot i when lit(i).
void Show(const std::vector<engine::Ref<engine::GameObject>>& backs,
          const std::vector<engine::Ref<engine::GameObject>>& lights, int max, const std::function<bool(int)>& lit);

}  // namespace DotRow
