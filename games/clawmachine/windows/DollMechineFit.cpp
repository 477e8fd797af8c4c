/*
 * Finds the largest even scale at which the design size fits this component's rectangle and
 * applies it to the first child late in the frame, writing the scale only when it changes.
 */
#include "games/clawmachine/windows/DollMechineFit.h"

#include <algorithm>

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollMechineFit>([](engine::TypeBuilder<DollMechineFit>& type) {
    type.Field("designSize", &DollMechineFit::designSize);
    type.Field("maxScale", &DollMechineFit::maxScale);
});
}  // namespace

float DollMechineFit::FitScale(engine::Vector2 area) const {
    if (designSize.x <= 0 || designSize.y <= 0) return maxScale;
    // With the default fields a 540 by 1560 area gives min(1, 540/1080, 1560/1560) = 0.5; the
    // outer max turns a negative area into scale 0.
    return std::max(0.0f, std::min({maxScale, area.x / designSize.x, area.y / designSize.y}));
}

void DollMechineFit::LateUpdate() {
    const auto* area = dynamic_cast<const engine::RectTransform*>(transform());
    if (!area || transform()->childCount() == 0) return;
    const float s = FitScale({area->rect().width, area->rect().height});
    engine::Transform* machine = transform()->GetChild(0);
    const engine::Vector3 now = machine->localScale();
    if (now.x != s || now.y != s) machine->SetLocalScale({s, s, 1});
}
