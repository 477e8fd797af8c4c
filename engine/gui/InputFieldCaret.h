#pragma once
// What an input field draws over its text's rectangle: the caret or the selection, as rectangles in the
// text's local space. The field makes it (a child named "Caret", just before the text) and feeds it.

#include <vector>

#include "engine/gui/MaskableGraphic.h"

namespace engine {

class InputFieldCaret : public MaskableGraphic {
    ENGINE_COMPONENT(InputFieldCaret)

public:
    InputFieldCaret() { raycastTarget_ = false; }
    void SetRects(std::vector<Rect> rects, Color color);
    const std::vector<Rect>& rects() const { return rects_; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<Rect> rects_;
};

}  // namespace engine
