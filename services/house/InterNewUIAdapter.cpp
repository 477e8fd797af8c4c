/*
 * Picks one of two configured heights from the device's shape on each enable and hands the choice
 * to the virtual Adapt.
 */
#include "services/house/InterNewUIAdapter.h"

#include <algorithm>

#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace {
const bool kRegistered = engine::RegisterComponent<InterNewUIAdapter>(
    [](engine::TypeBuilder<InterNewUIAdapter>& type) { InterNewUIAdapter::Describe(type); });
}  // namespace

bool InterNewUIAdapter::IsNormal() const {
    // Decides before the screen is read; as the flag defaults to true, the ratio counts only where
    // a layout clears it.
    if (isOnlyIos) return true;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float longSide = std::max(w, h);
    // A 1080 x 1920 screen gives 0.5625 and is normal, 1080 x 2400 gives 0.45 and is narrow, as is
    // exactly 0.5. A zero-sized screen counts as narrow without a division.
    return longSide > 0 && std::min(w, h) / longSide > 0.5f;
}

engine::RectTransform* InterNewUIAdapter::Target() {
    if (engine::RectTransform* set = target.Get()) return set;
    return gameObject()->GetComponent<engine::RectTransform>();
}

void InterNewUIAdapter::OnEnable() {
    if (engine::RectTransform* rect = Target()) Adapt(*rect, IsNormal());
}

void InterNewUIAdapter::Adapt(engine::RectTransform& rect, bool normal) {
    auto size = rect.sizeDelta();
    size.y = normal ? normalHeight : adpateHeight;
    rect.SetSizeDelta(size);
}

void InterNewUIAdapter::AutoSet() {
    engine::RectTransform* rect = Target();
    if (!rect) return;
    engine::GameObject* go = rect->gameObject();
    // An image already there keeps its colour.
    if (!go->GetComponent<engine::Image>()) go->AddComponent<engine::Image>()->SetColor({0, 0, 0, 1});
    auto pivot = rect->pivot();
    pivot.y = 1;
    rect->SetPivot(pivot);
}
