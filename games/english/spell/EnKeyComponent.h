#pragma once
// One key of the word-building keyboard: its letter `key` (set in the layout), shown on its label when
// autoSet; a tap hands the letter to OnClick. Label and click component are found on the key or among its
// children when the layout sets none; a key without a click component logs and stays dead.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}
class ZinClickComponentOG;

class EnKeyComponent : public engine::Component {
    ENGINE_COMPONENT(EnKeyComponent)

public:
    std::function<void(const std::string&)> OnClick;
    engine::Ref<engine::Text> txt;
    engine::Ref<ZinClickComponentOG> btn;
    std::string key;
    bool autoSet = true;

    void SetData(const std::string& text);
    void FreshTxt();
    // The creation step: finds the label and button, shows the letter and wires the tap.
    void Setup();

    void Awake() override { Setup(); }
};
