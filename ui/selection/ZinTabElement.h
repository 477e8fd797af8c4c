#pragma once
// One tab of a ZinTab bar: its pictures, texts, toggle and the object shifted while it is selected.

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

class ZinTabElement : public engine::Component {
    ENGINE_COMPONENT(ZinTabElement)

public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> forward;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Text> txt2;
    int index = 0;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> icon2;
    // Added to the bar's rest position of offsetObject while selected.
    engine::Vector3 selectedPosOffset;
    engine::Ref<engine::Transform> offsetObject;
    bool useColor = false;
    engine::Color color = engine::Color::white();
    engine::Color colorForward = engine::Color::white();
};
