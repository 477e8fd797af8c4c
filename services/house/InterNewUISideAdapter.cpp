/*
 * Runs the base class's sizing first, then sets one rate on both x and y, so the bar keeps its
 * proportions while z stays 1.
 */
#include "services/house/InterNewUISideAdapter.h"

#include "engine/gui/RectTransform.h"

namespace {
const bool kRegistered = engine::RegisterComponent<InterNewUISideAdapter, InterNewUIAdapter>(
    [](engine::TypeBuilder<InterNewUISideAdapter>& type) {
        type.Field("normalRate", &InterNewUISideAdapter::normalRate);
        type.Field("adpateRate", &InterNewUISideAdapter::adpateRate);
    });
}  // namespace

void InterNewUISideAdapter::Adapt(engine::RectTransform& rect, bool normal) {
    InterNewUIAdapter::Adapt(rect, normal);
    const float rate = normal ? normalRate : adpateRate;
    // The scale is set, not multiplied, so a second call on a narrow device gives 0.9 again and
    // not 0.81.
    rect.SetLocalScale({rate, rate, 1});
}
