#pragma once
// The daily gift's entry: shown while a daily gift can come (the activity period holds and the network time
// arrived), with the countdown to the next one or the "collect" mark once it is due; its button opens the gift
// box. Refreshed every second, when a gift becomes due and after a daily reward.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZinClickComponentOG;
namespace engine {
class Text;
}  // namespace engine

class GiftComponent : public engine::Component {
    ENGINE_COMPONENT(GiftComponent)

public:
    // What shows and hides with the entry; not the component's own object, which would stop its refresh.
    engine::Ref<engine::GameObject> ctrlGo;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::GameObject> txtGet;
    engine::Ref<ZinClickComponentOG> btn;
    // The countdown's object (txtTime's).
    engine::Ref<engine::GameObject> goTime;

    void Fresh();
    void Awake() override;
    void Start() override { Fresh(); }
    void OnDestroy() override;
};
