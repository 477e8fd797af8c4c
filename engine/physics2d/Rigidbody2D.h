#pragma once
// A 2D physics body on its object. Dynamic bodies fall and collide and move their transform; kinematic ones
// move only by velocity or by code; static ones stay. Moving the transform from code teleports the body at
// the next step. The colliders on the object and its children (those without a rigidbody of their own)
// make its shape. Units as in Physics2D.h: the space's units, degrees, seconds.

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/PropertyTraits.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsSimulation2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<std::string_view, RigidbodyType2D> kNames[] = {
        {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}};
};

class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D)

public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Total mass in kilograms, spread over the colliders by their density (unless useAutoMass).
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool on);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Off takes the body out of the simulation without removing it.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // The body's position in its simulation's space, and its angle in degrees.
    Vector2 position() const;
    float rotation() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();

    // Internal, for colliders and the simulation.
    b2Body* body() const { return body_; }
    PhysicsSimulation2D* simulation() const { return simulation_; }
    void Attach(Collider2D* collider);
    void Detach(Collider2D* collider);
    void ApplyMass();
    void SyncToBody();
    void SyncFromBody();
    void Rebuild();
    void Release();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    bool sleepingAllowed_ = true;

    b2Body* body_ = nullptr;
    PhysicsSimulation2D* simulation_ = nullptr;
    std::vector<Collider2D*> colliders_;
    float lastX_ = 0, lastY_ = 0, lastAngle_ = 0;  // the pose last exchanged with the transform
};

}  // namespace engine
