#pragma once
// A button-less notice: shows its text for some seconds on a non-looping countdown, then goes back to the
// "messageTip" pool. It draws above the open boxes and stands where its layout puts it, unless a box covers
// that place: then it moves into the room above the boxes, else below them, else to the top of the screen
// (checked every frame, so it follows boxes that open or close and screens that turn while it shows).

#include <string>

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

class CutDown;

class MessageTip : public engine::Component {
    ENGINE_COMPONENT(MessageTip)

public:
    engine::Ref<CutDown> cutDown;
    engine::Ref<engine::Text> txt;

    void ShowMessageTip(const std::string& content, float seconds);
    // Back to the pool at once.
    void Hide();

    void Awake() override;
    void LateUpdate() override;

private:
    void Place();

    // The layout's place.
    engine::Vector2 home_;
};
