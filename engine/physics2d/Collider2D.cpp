/*
 * Turns a collider's local shapes into Box2D fixtures and keeps them matched to its properties and
 * transform. Rebuild picks the host, either a parent rigidbody's body or a static body owned here,
 * and CreateFixtures asks the subclass for shapes and places them on it. Release undoes both cases
 * and runs before a rebuild, on disable and on destruction. A non-null simulation_ marks a
 * collider that is currently placed; ShapeChanged and OverlapPoint test it.
 */
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics2d/PhysicsSimulation2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

constexpr float kMoveEpsilon = 1e-4f;
// Box2D merges corners closer than this; keep them apart so a shape never collapses inside it.
constexpr float kWeld = 0.5f * b2_linearSlop;

// Bound to the setters rather than the fields, so a written value also reaches fixtures that
// already exist.
const bool kRegistered = RegisterComponent<Collider2D>([](TypeBuilder<Collider2D>& type) {
    type.Property<bool>("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger);
    type.Property<Vector2>("offset", &Collider2D::offset, &Collider2D::SetOffset);
    type.Property<float>("density", &Collider2D::density, &Collider2D::SetDensity);
    type.Property<float>("friction", &Collider2D::friction, &Collider2D::SetFriction);
    type.Property<float>("bounciness", &Collider2D::bounciness, &Collider2D::SetBounciness);
});

// Compares each point with the last one kept, so a run of tiny steps adds up until it passes
// kWeld. A closed outline also loses trailing points that sit on its first corner.
std::vector<b2Vec2> Weld(const std::vector<b2Vec2>& in, bool closed) {
    std::vector<b2Vec2> out;
    for (const b2Vec2& p : in) {
        if (out.empty() || b2DistanceSquared(p, out.back()) > kWeld * kWeld) out.push_back(p);
    }
    if (closed) {
        while (out.size() > 1 && b2DistanceSquared(out.front(), out.back()) <= kWeld * kWeld) out.pop_back();
    }
    return out;
}

// Shoelace sum; the absolute value makes winding irrelevant, as a negative scale can mirror the
// outline.
float Area(const std::vector<b2Vec2>& pts) {
    float a = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) a += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
    return std::fabs(a) * 0.5f;
}

}  // namespace

Collider2D::~Collider2D() { Release(); }

void Collider2D::OnEnable() { Rebuild(); }
void Collider2D::OnDisable() { Release(); }

// Releases first, so no fixtures stay behind on a previous host. A disabled collider simply ends
// up released.
void Collider2D::Rebuild() {
    Release();
    if (!isActiveAndEnabled()) return;
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    if (rb && rb->body()) {
        attached_ = rb;
        simulation_ = rb->simulation();
        rb->Attach(this);
        CreateFixtures(rb->body(), *simulation_);
        rb->ApplyMass();
        return;
    }
    // Standing alone: a static body of its own at the collider's placement.
    simulation_ = &PhysicsWorld2D::SimulationFor(*this);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = simulation_->ToSim(transform()->position());
    def.angle = simulation_->AngleToSim(transform()->rotation());
    ownBody_ = simulation_->world().CreateBody(&def);
    // Remember the placement just used, so the first SyncStaticBody does not see a move.
    lastX_ = def.position.x;
    lastY_ = def.position.y;
    lastAngle_ = def.angle;
    simulation_->Join(this);
    CreateFixtures(ownBody_, *simulation_);
    // Something may already lie where it appeared.
    simulation_->WakeOverlapping(ownBody_);
}

void Collider2D::Release() {
    if (attached_) {
        // DropFixtures clears attached_, so the pointer is kept for Detach and ApplyMass.
        Rigidbody2D* rb = attached_;
        DropFixtures();
        rb->Detach(this);
        rb->ApplyMass();
    }
    if (ownBody_) {
        simulation_->world().DestroyBody(ownBody_);  // destroys the fixtures, reporting trigger exits
        ownBody_ = nullptr;
        fixtures_.clear();
        simulation_->Leave(this);
    }
    simulation_ = nullptr;
}

// Destroys the fixtures while the rigidbody still has its body; if the body is already gone, they
// went with it and the pointers are just forgotten.
void Collider2D::DropFixtures() {
    if (attached_ && attached_->body()) {
        for (b2Fixture* f : fixtures_) attached_->body()->DestroyFixture(f);
    }
    fixtures_.clear();
    attached_ = nullptr;
    if (!ownBody_) simulation_ = nullptr;
}

void Collider2D::ShapeChanged() {
    if (simulation_) Rebuild();
}

// Goes from local to world to simulation meters to the body's frame, which bakes the transform's
// scale into the result. The offset is added before scaling: at a total scale of 2, an offset of 1
// moves the shape 2 world units.
b2Vec2 Collider2D::ToBody(Vector2 local, b2Body* body, PhysicsSimulation2D& simulation) const {
    Vector3 world = transform()->TransformPoint({local.x + offset_.x, local.y + offset_.y, 0.0f});
    return body->GetLocalPoint(simulation.ToSim(world));
}

void Collider2D::CreateFixtures(b2Body* body, PhysicsSimulation2D& simulation) {
    Shapes shapes;
    CollectShapes(shapes);
    b2FixtureDef def;
    def.density = density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    auto skipped = [this](const char* what) {
        LogWarning(Concat("Physics2D: ", what, " of ", transform()->GetPath(), " is too small to collide; skipped"));
    };
    for (const auto& polygon : shapes.polygons) {
        std::vector<b2Vec2> pts;
        for (Vector2 p : polygon) pts.push_back(ToBody(p, body, simulation));
        pts = Weld(pts, true);
        // Box2D needs at least three distinct corners and a real area; a polygon flattened by a
        // zero scale ends here instead of reaching Set.
        if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices || Area(pts) < kWeld * kWeld) {
            skipped("a polygon");
            continue;
        }
        b2PolygonShape shape;
        shape.Set(pts.data(), static_cast<int32>(pts.size()));
        def.shape = &shape;
        fixtures_.push_back(body->CreateFixture(&def));
    }
    for (const auto& [centre, radius] : shapes.circles) {
        b2Vec2 c = ToBody(centre, body, simulation);
        // The radius is measured along the local x axis, so y scale has no influence and the
        // circle stays round. Radius 0.5 at x scale 2 spans 1 unit, or 0.01 m at 100 units per
        // meter.
        b2Vec2 edge = ToBody({centre.x + radius, centre.y}, body, simulation);
        float r = b2Distance(c, edge);
        if (r < kWeld) {
            skipped("a circle");
            continue;
        }
        b2CircleShape shape;
        shape.m_p = c;
        shape.m_radius = r;
        def.shape = &shape;
        fixtures_.push_back(body->CreateFixture(&def));
    }
    for (const auto& chain : shapes.chains) {
        std::vector<b2Vec2> pts;
        for (Vector2 p : chain) pts.push_back(ToBody(p, body, simulation));
        pts = Weld(pts, false);
        if (pts.size() < 2) {
            skipped("an edge");
            continue;
        }
        // Two-sided segments: a wall stops bodies from either side (Box2D's chains are one-sided).
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            b2EdgeShape shape;
            shape.SetTwoSided(pts[i], pts[i + 1]);
            def.shape = &shape;
            fixtures_.push_back(body->CreateFixture(&def));
        }
    }
}

void Collider2D::SyncStaticBody() {
    if (!ownBody_) return;
    b2Vec2 p = simulation_->ToSim(transform()->position());
    float angle = simulation_->AngleToSim(transform()->rotation());
    // Compared with the last applied placement, so slow drift is not lost: a move of 0.00006 m is
    // skipped, and a second one brings the difference to 0.00012 and is applied.
    if (std::fabs(p.x - lastX_) <= kMoveEpsilon && std::fabs(p.y - lastY_) <= kMoveEpsilon &&
        std::fabs(angle - lastAngle_) <= kMoveEpsilon)
        return;
    ownBody_->SetTransform(p, angle);
    // SetTransform does not wake sleeping bodies, which could otherwise hang where the collider
    // used to be.
    simulation_->WakeOverlapping(ownBody_);
    lastX_ = p.x;
    lastY_ = p.y;
    lastAngle_ = angle;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!simulation_) return false;
    // The collider's own depth goes in, so a tilted space projects the point from the collider's
    // plane. Box2D edges contain no points, so a chain answers false.
    b2Vec2 p = simulation_->ToSim({worldPoint.x, worldPoint.y, transform()->position().z});
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint(p)) return true;
    return false;
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    // Changing a fixture's density leaves the body's mass as it was until it is recomputed, hence
    // ApplyMass.
    for (b2Fixture* f : fixtures_) f->SetDensity(density);
    if (attached_) attached_->ApplyMass();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

}  // namespace engine
