#pragma once
// A plain clickable UI element: a click sound and OnClick, with a cooldown of cd milliseconds between
// accepted clicks (a click inside it is dropped without sound); with hasDownScale, while pressed it scales to
// downScale in 0.12 s and back to 1 when the pointer leaves or lifts (OnUp on both, so a press that leaves and
// then lifts reports OnUp twice). The cooldown runs on the monotonic clock, so a change of the device clock neither
// blocks clicks nor lets them through early.

#include <any>
#include <cstdint>
#include <memory>

#include "engine/base/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

class ZinClickComponentOG : public engine::Component,
                            public engine::IPointerClickHandler,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerExitHandler {
    ENGINE_COMPONENT(ZinClickComponentOG)

public:
    static constexpr float kPressSeconds = 0.12f;

    bool hasClickSe = true;
    std::shared_ptr<engine::AudioClip> ac;
    // SoundClassify::SeType played when there is no clip.
    int seType = 0;
    engine::Event<engine::GameObject*> OnClick;
    engine::Event<engine::GameObject*> OnDown;
    engine::Event<engine::GameObject*> OnUp;
    // Milliseconds between accepted clicks; 0 or less: no cooldown.
    int cd = 200;
    bool hasDownScale = true;
    float downScale = 0.9f;
    // When the last click was accepted (monotonic milliseconds).
    std::int64_t pct = 0;
    std::any data;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    // Layout editing aid: gives an element without a text a centred black "Button" label child.
    void AddText_Editor();

private:
    void Release();
    bool clicked_ = false;  // pct holds an accepted click
};
