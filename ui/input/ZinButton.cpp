#include "ui/input/ZinButton.h"

#include "core/audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/AssetProperty.h"
#include "engine/scene/ComponentRegistry.h"

using engine::GameObject;
using engine::PointerEventData;
namespace ExecuteEvents = engine::ExecuteEvents;

namespace {

const bool kRegistered = engine::RegisterComponent<ZinButton, engine::Button>([](auto& type) {
    type.Field("hasClickSe", &ZinButton::hasClickSe);
    type.Field("ac", &ZinButton::ac);
    type.Field("seType", &ZinButton::seType);
});

}  // namespace

void ZinButton::Awake() {
    engine::Button::Awake();
    onClick.Add(this, &ZinButton::OnButtonClick);
}

void ZinButton::OnButtonClick() {
    if (hasClickSe) {
        if (SoundManager* sound = SoundManager::inst()) {
            if (ac) {
                sound->PlaySe(ac, false);
            } else {
                sound->PlaySe(seType, false);
            }
        }
    }
    OnClick.Invoke(gameObject());
}

void ZinButton::OnInitializePotentialDrag(PointerEventData& e) {
    // A press on the button stops a list that is still gliding, as a press beside it would.
    if (GameObject* parent = gameObject()->parentObject())
        ExecuteEvents::ExecuteHierarchy(parent, e, &engine::IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void ZinButton::OnBeginDrag(PointerEventData& e) {
    onBeginDrag.Invoke(gameObject(), e.position);
    dragRelay_ = nullptr;
    if (GameObject* parent = gameObject()->parentObject())
        dragRelay_ = ExecuteEvents::ExecuteHierarchy(parent, e, &engine::IBeginDragHandler::OnBeginDrag);
    // The list scrolls now: the button is no longer pressed.
    if (dragRelay_) Selectable::OnPointerUp(e);
    dragUntaken_ = !dragRelay_ && !onBeginDrag && !onDrag && !onEndDrag;
}

void ZinButton::OnDrag(PointerEventData& e) {
    onDrag.Invoke(gameObject(), e.position);
    if (GameObject* relay = dragRelay_.Get()) ExecuteEvents::Execute(relay, e, &engine::IDragHandler::OnDrag);
    // NOTE: the event system drops the click of a press once a drag begins; a small child's finger wanders,
    // so a drag that nobody takes keeps the tap.
    if (dragUntaken_) e.eligibleForClick = true;
}

void ZinButton::OnEndDrag(PointerEventData& e) {
    onEndDrag.Invoke(gameObject(), e.position);
    if (GameObject* relay = dragRelay_.Get()) ExecuteEvents::Execute(relay, e, &engine::IEndDragHandler::OnEndDrag);
    dragRelay_ = nullptr;
    dragUntaken_ = false;
}
