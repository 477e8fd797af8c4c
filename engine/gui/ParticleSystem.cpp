/*
 * Simulates particles and draws them as one mesh of quads. Update hands the frame's time to
 * Simulate, which ages the living particles, uses up the start delay, then moves the emission
 * clock through one or more loops, adding particles by rate and by burst. playing_ covers emission
 * and the particles left after it, emitting_ covers emission alone, and paused_ holds both still.
 * Draw only reads the particles, so every size and colour must be settled before it runs.
 */
#include "engine/gui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationCurveTraits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

using PS = ParticleSystem;

template <>
struct EnumNames<PS::SimulationSpace> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, PS::SimulationSpace> kNames[] = {{"Local", PS::SimulationSpace::Local},
                                                                             {"World", PS::SimulationSpace::World}};
};

template <>
struct EnumNames<PS::Shape> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, PS::Shape> kNames[] = {
        {"Point", PS::Shape::Point}, {"Circle", PS::Shape::Circle}, {"Cone", PS::Shape::Cone}, {"Box", PS::Shape::Box}};
};

namespace {

const bool kRegistered = RegisterComponent<PS>([](TypeBuilder<PS>& t) {
    t.Field("duration", &PS::duration);
    t.Field("loop", &PS::loop);
    t.Field("playOnAwake", &PS::playOnAwake);
    t.Field("startDelay", &PS::startDelay);
    t.Field("startLifetime", &PS::startLifetime);
    t.Field("startSpeed", &PS::startSpeed);
    t.Field("startSize", &PS::startSize);
    t.Field("startRotation", &PS::startRotation);
    t.Field("angularVelocity", &PS::angularVelocity);
    t.Field("startColor", &PS::startColor);
    t.Field("startColor2", &PS::startColor2);
    t.Field("gravity", &PS::gravity);
    t.Field("simulationSpace", &PS::simulationSpace);
    t.Field("useUnscaledTime", &PS::useUnscaledTime);
    t.Field("maxParticles", &PS::maxParticles);
    t.Field("rateOverTime", &PS::rateOverTime);
    t.Field("bursts", &PS::bursts);
    t.Field("shape", &PS::shape);
    t.Field("shapeRadius", &PS::shapeRadius);
    t.Field("shapeAngle", &PS::shapeAngle);
    t.Field("shapeBoxSize", &PS::shapeBoxSize);
    t.Field("colorOverLifetime", &PS::colorOverLifetime);
    t.Field("sizeOverLifetime", &PS::sizeOverLifetime);
    t.Field("sprite", &PS::sprite);
    t.Property<int>("sortingOrder", &PS::sortingOrder, &PS::SetSortingOrder);
    t.Property<int>("sortingLayer", &PS::sortingLayer, &PS::SetSortingLayer);
});

// A loop this short would emit without end in one frame.
constexpr float kMinDuration = 0.01f;

float Between(Vector2 range) {
    return Random::Range(range.x, range.y);
}

// Positive angles turn clockwise from up: 0 gives (0, 1) and 90 gives (1, 0).
Vector2 Direction(float degreesFromUp) {
    const float a = degreesFromUp * Mathf::Deg2Rad;
    return {std::sin(a), std::cos(a)};
}

}  // namespace

void ParticleSystem::SetSortingOrder(int order) {
    sortingOrder_ = order;
    Scene::MarkChanged();
}

void ParticleSystem::SetSortingLayer(int layer) {
    sortingLayer_ = layer;
    Scene::MarkChanged();
}

void ParticleSystem::Play() {
    // Resuming leaves the clock, the remaining delay and the rate remainder as they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    // After a Stop that left particles alive, playing_ is still true but emitting_ is not, so Play
    // goes on to restart the clock while the old particles live out their lives.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    emitTime_ = 0.0f;
    delayLeft_ = std::max(0.0f, startDelay);
    rateCarry_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    paused_ = false;
    if (clear) Clear();
    // With particles left, playing_ stays true so that Simulate keeps ageing them; it drops the
    // flag itself once the last one has died.
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
    if (!particles_.empty()) Scene::MarkChanged();
    particles_.clear();
    // Clearing during emission leaves the system playing, and new particles keep coming.
    if (!emitting_) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    // Simulate returns early unless playing_ is set, so without this, particles emitted on a
    // stopped system would never age. emitting_ is left alone, so no further emission starts.
    if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::EmitOne() {
    // At the limit the particle is dropped, not postponed: the caller has already counted it. A
    // negative maxParticles acts as 0.
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    Vector2 position, direction{0, 1};
    switch (shape) {
        case Shape::Point:
            direction = Direction(Random::Range(0.0f, 360.0f));
            break;
        case Shape::Circle: {
            position = Random::insideUnitCircle() * shapeRadius;
            const float length = position.magnitude();
            // A point almost at the centre has no usable outward direction, and dividing by its
            // length could divide by zero, so it gets a random one.
            direction = length > 1e-4f ? position / length : Direction(Random::Range(0.0f, 360.0f));
            break;
        }
        case Shape::Cone:
            position = {Random::Range(-shapeRadius, shapeRadius), 0.0f};
            direction = Direction(Random::Range(-shapeAngle, shapeAngle));
            break;
        case Shape::Box:
            // The direction stays at its initial (0, 1). A box 4 wide gives x from -2 to 2.
            position = {Random::Range(-0.5f, 0.5f) * shapeBoxSize.x, Random::Range(-0.5f, 0.5f) * shapeBoxSize.y};
            break;
    }
    Particle p;
    p.position = position;
    p.velocity = direction * Between(startSpeed);
    p.rotation = Between(startRotation);
    p.angularVelocity = Between(angularVelocity);
    p.startSize = p.size = Between(startSize);
    p.startColor = p.color = Color::Lerp(startColor, startColor2, Random::value());
    // The floor keeps the division by lifetime in Age away from zero.
    p.lifetime = std::max(0.0001f, Between(startLifetime));
    // In World space the transform is applied once, at birth, so moving the emitter later does not
    // drag along particles already in flight. Size follows the x scale alone.
    if (simulationSpace == SimulationSpace::World) {
        const Transform* t = transform();
        const Vector3 world = t->TransformPoint({position.x, position.y, 0});
        const Vector3 velocity = t->TransformVector({p.velocity.x, p.velocity.y, 0});
        p.position = {world.x, world.y};
        p.velocity = {velocity.x, velocity.y};
        p.startSize = p.size = p.startSize * t->lossyScale().x;
    }
    // The curves are applied at age 0 here because a new particle can be drawn before Age first
    // touches it.
    if (!sizeOverLifetime.keys().empty()) p.size = p.startSize * sizeOverLifetime.Evaluate(0.0f);
    if (!colorOverLifetime.empty()) p.color = p.startColor * colorOverLifetime.Evaluate(0.0f);
    particles_.push_back(p);
    Scene::MarkChanged();
}

void ParticleSystem::Age(float dt) {
    const bool sizes = !sizeOverLifetime.keys().empty();
    const bool colours = !colorOverLifetime.empty();
    // The predicate also does the update, so one pass both moves the survivors and removes the
    // dead. A particle reaching its lifetime goes before it is moved.
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        if (p.age >= p.lifetime) return true;
        // Velocity changes before position: at speed 5 with gravity -10 and dt 0.1, speed becomes
        // 4 and the particle moves 0.4.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        const float t = p.age / p.lifetime;
        if (sizes) p.size = p.startSize * sizeOverLifetime.Evaluate(t);
        if (colours) p.color = p.startColor * colorOverLifetime.Evaluate(t);
        return false;
    });
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that a NaN is turned away along with zero and negative times.
    if (!playing_ || paused_ || !(seconds > 0.0f)) return;
    // Taken before Age, so the step in which the last particle dies still marks the scene changed.
    const bool hadParticles = !particles_.empty();
    // Ageing comes before emission, so particles born in this step start at age 0 and first move
    // in the next one.
    Age(seconds);
    float remaining = seconds;
    // Only the time left after the delay reaches emission: a delay of 0.3 in a step of 0.5 leaves
    // 0.2.
    if (emitting_ && delayLeft_ > 0.0f) {
        const float waited = std::min(delayLeft_, remaining);
        delayLeft_ -= waited;
        remaining -= waited;
    }
    const float loopLength = std::max(kMinDuration, duration);
    // Steps are half-open [t0, t1): a burst fires in exactly one of them, one at 0 in the loop's first.
    while (emitting_ && remaining > 0.0f) {
        const float t0 = emitTime_;
        // A step ends at the loop's end at the latest. With a loop of 5, a clock at 4.9 and 0.3
        // remaining, the steps are [4.9, 5) and [0, 0.2).
        const float t1 = std::min(loopLength, t0 + remaining);
        // A remainder below the clock's precision.
        if (!(t1 > t0)) break;
        // The fraction carries over, so the rate holds at any frame time: 10 per second over 0.25
        // gives 2.5, which emits 2 and keeps 0.5; the next such step emits 3.
        rateCarry_ += std::max(0.0f, rateOverTime) * (t1 - t0);
        const int fromRate = static_cast<int>(rateCarry_);
        rateCarry_ -= float(fromRate);
        for (int i = 0; i < fromRate; ++i) EmitOne();
        for (const ParticleBurst& b : bursts)
            for (int c = 0; c < std::max(1, b.cycles); ++c) {
                // Time 1, interval 0.5 and 3 cycles fire at 1, 1.5 and 2. A repeat at or past the
                // loop's end never fires, since no step reaches it.
                const float at = b.time + float(c) * b.interval;
                if (at >= t0 && at < t1) Emit(b.count);
            }
        remaining -= t1 - t0;
        emitTime_ = t1;
        // A looping system wraps to 0 and spends what remains in the next loop; otherwise clearing
        // emitting_ ends the while.
        if (emitTime_ >= loopLength) {
            if (loop)
                emitTime_ = 0.0f;
            else
                emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
    if (hadParticles || !particles_.empty()) Scene::MarkChanged();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::OnEnable() {
    Drawable::Register(this);
    if (playOnAwake) {
        Clear();
        // The flags must be reset before Play, which would otherwise just resume a paused system
        // or return at once for one already emitting.
        playing_ = emitting_ = paused_ = false;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Drawable::Unregister(this);
    Stop(true);
}

bool ParticleSystem::drawsNow() const {
    return isActiveAndEnabled() && !particles_.empty();
}

bool ParticleSystem::overlay() const { return OverlayAt(*gameObject()); }

bool ParticleSystem::DrawnBy(const Camera& camera) const { return DrawnAt(*gameObject(), camera); }

void ParticleSystem::Draw(Renderer& renderer, const Camera* camera) {
    if (particles_.empty()) return;
    // The buffers keep their capacity between calls, shared by the systems drawn on a thread, so
    // they must be emptied first.
    thread_local std::vector<RenderVertex> vertices;
    thread_local std::vector<std::uint32_t> indices;
    vertices.clear();
    indices.clear();
    const Texture* texture = sprite ? sprite->texture().get() : nullptr;
    const Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
    // Particle size is the width, and height follows the sprite's ratio: a 200 by 100 sprite at
    // size 2 draws 2 by 1.
    const float aspect = sprite && sprite->rect().width > 0 ? sprite->rect().height / sprite->rect().width : 1.0f;
    const bool local = simulationSpace == SimulationSpace::Local;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // Same corner order as kCornerX and kCornerY: bottom left, top left, top right, bottom right.
    // The three tables must stay in step.
    const Vector2 uvs[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    static constexpr float kCornerX[4] = {-1, -1, 1, 1};
    static constexpr float kCornerY[4] = {-1, 1, 1, -1};
    for (const Particle& p : particles_) {
        const float hx = p.size * 0.5f, hy = p.size * 0.5f * aspect;
        const bool turned = p.rotation != 0.0f;
        const float a = p.rotation * Mathf::Deg2Rad;
        const float cs = turned ? std::cos(a) : 1.0f, sn = turned ? std::sin(a) : 0.0f;
        Color c = p.color;
        c.r = Mathf::Clamp01(c.r), c.g = Mathf::Clamp01(c.g), c.b = Mathf::Clamp01(c.b), c.a = Mathf::Clamp01(c.a);
        const Color32 c32 = Color32::From(c);
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            const float x = kCornerX[k] * hx, y = kCornerY[k] * hy;
            Vector3 point{p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs, 0};
            // World particles already hold world positions; applying the matrix to them would
            // transform them twice.
            if (local) point = m.MultiplyPoint(point);
            if (camera) point = camera->WorldToScreenPoint(point);
            vertices.push_back({{point.x, point.y}, c32, uvs[k]});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    renderer.DrawMesh(texture, vertices, indices);
}

}  // namespace engine
