#pragma once
// Shows its objects while the A/B value of Key equals CanShowValue, hides them otherwise; applied when
// created and on every delivery of A/B values.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ABTestComponent : public engine::Component {
    ENGINE_COMPONENT(ABTestComponent)
public:
    std::string Key;
    int CanShowValue = 1;
    std::vector<engine::Ref<engine::GameObject>> ctrlGo;

    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
};
