/*
 * Each frame, once its four references are set, moves the spare transform onto the two reference
 * points in turn and sizes matchEle from the difference of its local y values.
 */
#include "ui/adapters/AutoCalHeight.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AutoCalHeight>([](auto& type) {
    type.Field("matchEle", &AutoCalHeight::matchEle);
    type.Field("startEle", &AutoCalHeight::startEle);
    type.Field("calEle", &AutoCalHeight::calEle);
    type.Field("empty", &AutoCalHeight::empty);
    type.Field("makeUpY", &AutoCalHeight::makeUpY);
});
}  // namespace

void AutoCalHeight::Update() {
    if (!calEle || !startEle) return;
    // This is logged once per component, since warned_ is not reset; a missing calEle or startEle
    // returns silently above.
    if (!empty || !matchEle) {
        if (!warned_) engine::LogError("AutoCalHeight: empty or matchEle is not set");
        warned_ = true;
        return;
    }
    empty->SetPosition(startEle->position());
    float a = empty->localPosition().y;
    empty->SetPosition(calEle->position());
    float b = empty->localPosition().y;
    // With a = -100, b = -400, a calEle height of 50 and makeUpY 20, the height is 300 + 50 + 20 =
    // 370.
    matchEle->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                        a - b + calEle->rect().height + static_cast<float>(makeUpY));
}
