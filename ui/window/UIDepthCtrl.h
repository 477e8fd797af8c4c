#pragma once
// Keeps extra canvases and renderers (sprites, particle systems) inside its window's band of depths: unit k
// of sortUnits gets the sort order depth + k + startDepthAdd on every depth change of the window. A unit with
// neither canvas nor renderer is skipped but keeps its number. The window is the nearest one among itself
// and its parents, searched when enabled and again one frame later, unless the layout names it.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/window/UIDepthUnit.h"

class Window;

class UIDepthCtrl : public engine::Component {
    ENGINE_COMPONENT(UIDepthCtrl)

public:
    bool autoCheckWindow = true;
    std::vector<UIDepthUnit> sortUnits;
    int startDepthAdd = 1;
    engine::Ref<Window> win;

    void SetDepth(int depth);

    void OnEnable() override;

private:
    // Takes the nearest window when found; true once a window is followed.
    bool Follow(Window* found);
    static Window* NearestWindow(engine::GameObject* go);

    engine::Ref<Window> followed_;
};
