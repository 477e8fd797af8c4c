#pragma once
// One pan's things: icon, icon2 and icon3 for up to three pictures.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class BalanceThing : public engine::Component {
    ENGINE_COMPONENT(BalanceThing)

public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> icon2;
    engine::Ref<engine::Image> icon3;

    // The pictures in order; images past them are left as they are (the variant holds as many as it shows).
    void SetIcons(const std::vector<std::shared_ptr<engine::Sprite>>& pictures);
};
