#pragma once
// Relays the claw's 2D trigger: a collider entering it while CanCheckTrigger is on is handed to the callback.
// The trigger sits on the claw's kinematic body, which Box2D pairs only with dynamic bodies, so only loose eggs
// reach it (never the walls, the floor or the held egg, which is static).

#include <functional>

#include "engine/physics2d/TriggerListener2D.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

class DollClampCollider : public engine::Component, public engine::TriggerListener2D {
    ENGINE_COMPONENT(DollClampCollider)

public:
    std::function<void(engine::Collider2D*)> OnTriggerEnter;
    bool CanCheckTrigger = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
