#pragma once
// The hint hands' common part: the one hand object of a class, made from "UnForceGuide/finger" under the
// UI root's guide layer at first use and made again after it was destroyed. A missing resource is logged
// once and gives no hand.

#include <string_view>

#include "engine/scene/GameObject.h"

class GuideHand {
public:
    static constexpr std::string_view kPath = "UnForceGuide/finger";

    // A new hand object under the guide layer (at the top of the scene when the UI root is not built).
    static engine::GameObject* Make(std::string_view owner);
    // The world position of a scene object, (0, 0, 0) for none.
    static engine::Vector3 WorldPosition(const engine::GameObject* go);
};
