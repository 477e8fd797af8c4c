#pragma once
// Base of the UI toolkit's components. Each reports what kind of UI part it is, so the canvas walks that
// draw and hit-test the tree classify a component with one cast.

#include "engine/scene/Component.h"

namespace engine {

class UIBehaviour : public Component {
    ENGINE_COMPONENT(UIBehaviour)

public:
    enum Kind : unsigned {
        kNone = 0,
        kGraphic = 1u << 0,
        kCanvas = 1u << 1,
        kCanvasGroup = 1u << 2,
        kMask = 1u << 3,
        kRectMask = 1u << 4,
    };
    virtual unsigned uiKind() const { return kNone; }
    // Enabled on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
};

}  // namespace engine
