#pragma once
// Base of the house adverts' layout adapters: once after each enable they size their target (their own
// rectangle unless set) for a normal or a narrow device. A device counts as normal when isOnlyIos is set or
// its screen's short side is more than half its long side.

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

class InterNewUIAdapter : public engine::Component {
    ENGINE_COMPONENT(InterNewUIAdapter)

public:
    engine::Ref<engine::RectTransform> target;
    bool isOnlyIos = true;
    float normalHeight = 80;
    float adpateHeight = 80;

    template <typename T>
    static void Describe(engine::TypeBuilder<T>& type) {
        type.Field("target", &T::target);
        type.Field("isOnlyIos", &T::isOnlyIos);
        type.Field("normalHeight", &T::normalHeight);
        type.Field("adpateHeight", &T::adpateHeight);
    }

    void OnEnable() override;
    // Gives the target a black image when it has none and moves its pivot to the top edge.
    void AutoSet();

protected:
    bool IsNormal() const;
    engine::RectTransform* Target();
    // Height for the device; the side adapter scales as well.
    virtual void Adapt(engine::RectTransform& rect, bool normal);
};
