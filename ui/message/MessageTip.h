#pragma once
// A button-less notice: shows its text for some seconds on a non-looping countdown, then goes back to the
// "messageTip" pool.

#include <string>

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
};
