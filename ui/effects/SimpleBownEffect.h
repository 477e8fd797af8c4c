#pragma once
// A burst of clones flying outwards: the template `eff` and effCount clones of it, each with its own
// position, colour and scale tweens of bownTime seconds, all drawn at random when the component is created;
// every play repeats those same paths. The colour starts at alpha 6 (shown opaque) and fades linearly to 0,
// so a particle is opaque for five sixths of the flight. The component stays shown until Hide.

#include <functional>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenBase.h"

class SimpleBownEffect : public engine::Component {
    ENGINE_COMPONENT(SimpleBownEffect)

public:
    // When the template's flight ends.
    std::function<void()> OnPlayEnd;
    int effCount = 30;
    int radius = 30;
    engine::Ref<engine::GameObject> eff;
    engine::Vector2 range{0.5f, 1.5f};
    engine::Vector2 moveDistance{100.0f, 200.0f};
    float bownTime = 0.5f;
    engine::Vector3 minScale{0.3f, 0.3f, 0.3f};
    std::vector<engine::Ref<ZinTweenBase>> effs;

    void PlayEff(engine::Vector3 worldPos);
    void Hide();

    void Awake() override;

private:
    // The position, colour and scale tweens of one particle (kept in effs); gives the position tween.
    ZinTweenBase* AddTweens(engine::GameObject* go, engine::Vector3 start, engine::Vector3 target, engine::Vector3 scale);
};
