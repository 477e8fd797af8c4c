#pragma once
// One numbered dot of connect-the-dots (pooled under "LinkPoint"); a tap raises DoLink with the dot.

#include <functional>

#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LinkPoint : public engine::Component, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(LinkPoint)

public:
    std::function<void(LinkPoint*)> DoLink;
    float x = 0;
    float y = 0;
    int id = 0;
    bool isLinked = false;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Image> sp;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
