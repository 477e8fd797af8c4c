#pragma once
// A selectable that runs onClick when a press is released over it (and no drag took it over), while it is
// active and interactable.

#include "engine/base/Event.h"
#include "engine/gui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_COMPONENT(Button)

public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace engine
