#pragma once
// Sprite particles: emitted at a rate per second and in bursts from a shape, each living its lifetime while
// it moves at its start speed, falls by gravity and turns, its colour (the start colour times
// colorOverLifetime) and size (the start size times sizeOverLifetime) following its age. A system runs for
// duration seconds (again and again when looping); stopped, it emits no more and its particles live out
// their lives. Driven per frame on game time (or real time).
//
// It draws as its own sorting unit among the canvases and sprites: under a screen-overlay canvas it is drawn
// with the overlays, by sortingOrder (ties in hierarchy order, so after its canvas at the same order), its
// units those of its transform (reference units in the UI); elsewhere cameras draw it like a sprite. It takes
// no pointers. Activating its object plays it from the start when playOnAwake is set; deactivating it clears.

#include <memory>
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/gui/Gradient.h"
#include "engine/gui/ParticleBurst.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace engine {

class Sprite;

class ParticleSystem : public Component, public Drawable {
    ENGINE_COMPONENT(ParticleSystem)

public:
    enum class SimulationSpace { Local, World };
    // Where particles start and which way they go (before the transform's rotation): Point all around from the
    // centre; Circle from inside shapeRadius, outwards; Cone upwards within shapeAngle degrees of straight
    // up, from a line shapeRadius either side; Box upwards from inside shapeBoxSize.
    enum class Shape { Point, Circle, Cone, Box };

    struct Particle {
        Vector2 position;  // local units, or world units in World space
        Vector2 velocity;
        float rotation = 0.0f;  // degrees, counter-clockwise
        float angularVelocity = 0.0f;
        float startSize = 1.0f;
        float size = 1.0f;
        Color startColor = Color::white();
        Color color = Color::white();
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    // Ranges are [min, max]: each particle draws a value between them.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    Vector2 startLifetime{5.0f, 5.0f};
    Vector2 startSpeed{5.0f, 5.0f};
    Vector2 startSize{1.0f, 1.0f};
    Vector2 startRotation{0.0f, 0.0f};
    Vector2 angularVelocity{0.0f, 0.0f};
    // The start colour is drawn between the two.
    Color startColor = Color::white();
    Color startColor2 = Color::white();
    // Units per second squared.
    Vector2 gravity{0.0f, 0.0f};
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    Shape shape = Shape::Cone;
    float shapeRadius = 0.0f;
    float shapeAngle = 25.0f;
    Vector2 shapeBoxSize{0.0f, 0.0f};
    // Over the particle's life (0 at birth, 1 at death); empty keeps the start colour and size.
    Gradient colorOverLifetime;
    AnimationCurve sizeOverLifetime;
    // Null draws plain squares.
    std::shared_ptr<Sprite> sprite;

    int sortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order);
    int sortingLayer() const override { return sortingLayer_; }
    void SetSortingLayer(int layer);

    // Starts from the beginning, or resumes when paused; nothing when already playing.
    void Play();
    // Emits no more; with clear the particles go too, else they live out their lives.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    // That many particles at once, playing or not.
    void Emit(int count);
    // Playing: emitting, or particles still alive after a stop.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current loop.
    float time() const { return emitTime_; }

    // Advances the system by seconds (the frame's Update does it with the frame's time).
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Drawable.
    bool drawsNow() const override;
    bool overlay() const override;
    bool DrawnBy(const Camera& camera) const override;
    Transform* drawTransform() const override { return transform(); }
    void Draw(Renderer& renderer, const Camera* camera) override;

private:
    void EmitOne();
    void Age(float dt);

    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float emitTime_ = 0.0f;
    float delayLeft_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::vector<Particle> particles_;
};

}  // namespace engine
