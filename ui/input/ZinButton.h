#pragma once
// A toolkit button that plays a click sound (its own clip, else the effect type) and then raises OnClick
// with its object, and that raises the toolkit's drag events (onBeginDrag, onDrag, onEndDrag with its object
// and the pointer's screen position). Each drag event also goes on to the nearest drag handler above the
// button, so a button inside a scroll view still scrolls it (and lets go of its pressed look meanwhile). A
// press that moves when nothing takes the drag (no listener, nothing above) stays a tap, as on a plain
// button. Subclasses that move with the finger override the drag handlers.

#include <memory>

#include "core/audio/SoundClassify.h"
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/gui/Button.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
}

class ZinButton : public engine::Button,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
    ENGINE_COMPONENT(ZinButton)

public:
    using DragDelegate = engine::Event<engine::GameObject*, engine::Vector2>;

    bool hasClickSe = true;
    std::shared_ptr<engine::AudioClip> ac;
    SoundClassify::SeType seType = SoundClassify::Click1;
    engine::Event<engine::GameObject*> OnClick;
    DragDelegate onBeginDrag;
    DragDelegate onDrag;
    DragDelegate onEndDrag;

    void Awake() override;

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void OnButtonClick();

    engine::Ref<engine::GameObject> dragRelay_;  // the handler above that takes this drag too
    bool dragUntaken_ = false;
};
