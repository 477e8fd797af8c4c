/*
 * Steps real scenes through the 2D physics and checks where bodies settle, what trigger listeners
 * hear and how transforms, bodies and layouts affect each other. Objects are built from colliders
 * with or without a Rigidbody2D, the harness advances virtual time, and the results are read back
 * from transforms. Positions are in scene units, and expected resting heights follow from the
 * shape sizes. Simulation settings are static, so a test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsSimulation2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TriggerListener2D.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"

using namespace engine;

namespace {

// Writes what it hears into a shared log, as "<own name> <call> <other's name>".
class TriggerLog : public Component, public TriggerListener2D {
    ENGINE_COMPONENT(TriggerLog)
public:
    // Several listeners can share one vector, which then also keeps the order of calls between
    // objects. While it is null, nothing is recorded.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override { Add("enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Add("stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("exit", other); }

private:
    void Add(const char* what, Collider2D* other) {
        if (log) log->push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name());
    }
};

// A static box gets no Rigidbody2D at all, because a lone collider already acts as a static shape.
// The position is local to the parent, if one is given.
GameObject* Box(const char* name, Vector3 at, Vector2 size, RigidbodyType2D type, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    if (type != RigidbodyType2D::Static) go->AddComponent<Rigidbody2D>()->SetBodyType(type);
    return go;
}

class PhysicsTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
};

TEST_F(PhysicsTest, BoxDroppedOnAFloorComesToRestOnIt) {
    Box("floor", {0, 0, 0}, {1000, 100}, RigidbodyType2D::Static);  // top at 50
    GameObject* box = Box("box", {0, 600, 0}, {100, 100}, RigidbodyType2D::Dynamic);
    auto* rb = box->GetComponent<Rigidbody2D>();
    harness.Step(2);
    EXPECT_LT(box->transform()->position().y, 600.0f);  // falling from the first fixed step
    ASSERT_TRUE(harness.StepUntil([&] { return rb->IsSleeping(); }, 600));
    // Resting on the floor's top, with Box2D's contact skin of a centimetre (1 unit at 100 per meter).
    EXPECT_NEAR(box->transform()->position().y, 100.0f, 1.5f);
    EXPECT_NEAR(box->transform()->position().x, 0.0f, 0.01f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.01f);
}

TEST_F(PhysicsTest, ABodyFallingThroughATriggerEntersStaysAndExitsInOrder) {
    std::vector<std::string> log;
    GameObject* gate = Box("gate", {0, 0, 0}, {400, 60}, RigidbodyType2D::Static);
    gate->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    gate->AddComponent<TriggerLog>()->log = &log;
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetLocalPosition({0, 300, 0});
    ball->AddComponent<CircleCollider2D>()->SetRadius(20);
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<TriggerLog>()->log = &log;

    harness.StepSeconds(2.0);
    // Two enters, two exits and at least one stay from each side make six.
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[0], "gate enter ball");
    EXPECT_EQ(log[1], "ball enter gate");
    EXPECT_EQ(log[log.size() - 2], "gate exit ball");
    EXPECT_EQ(log.back(), "ball exit gate");
    // Everything between the first two and last two entries must be a stay. Writing the bound as i
    // + 2 avoids subtracting from an unsigned size.
    for (std::size_t i = 2; i + 2 < log.size(); ++i) EXPECT_NE(log[i].find(" stay "), std::string::npos) << log[i];
    // The gate reaches down to -30 and the ball's radius is 20, so they part once its centre is
    // below -50.
    EXPECT_LT(ball->transform()->position().y, -60.0f);  // a trigger does not stop it
}

TEST_F(PhysicsTest, DisablingOrDestroyingAnOverlappingColliderReportsExit) {
    std::vector<std::string> log;
    GameObject* zone = Box("zone", {0, 0, 0}, {200, 200}, RigidbodyType2D::Static);
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    zone->AddComponent<TriggerLog>()->log = &log;
    GameObject* a = Box("a", {0, 0, 0}, {20, 20}, RigidbodyType2D::Kinematic);
    GameObject* b = Box("b", {50, 0, 0}, {20, 20}, RigidbodyType2D::Dynamic);
    // Without gravity b stays inside the zone, so a later exit can come only from switching it
    // off.
    b->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    harness.Step(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "zone enter b"), 1);
    log.clear();
    b->SetActive(false);
    harness.Step(1);
    // The whole log is compared, so a stay line for a would fail here too. Box2D makes no contacts
    // between a kinematic body and a static one, which is why a is silent.
    EXPECT_EQ(log, (std::vector<std::string>{"zone exit b"}));
    log.clear();
    Destroy(zone);
    harness.Step(2);
    EXPECT_TRUE(log.empty());  // the dead listener hears nothing
    (void)a;
}

TEST_F(PhysicsTest, SameInputsGiveIdenticalPositionsAfterAThousandSteps) {
    auto run = [] {
        engine::testing::Harness h;
        // With automatic stepping off, the explicit Simulate calls below are what moves the
        // bodies, and both runs take the same 1000 steps of 0.02 s.
        Physics2D::SetAutoSimulation(false);
        Box("floor", {0, 0, 0}, {2000, 100}, RigidbodyType2D::Static);
        std::vector<Transform*> bodies;
        for (int i = 0; i < 30; ++i) {
            // Six columns 90 apart and rows 110 apart, each body shifted by 0, 7 or 14 so that the
            // pile topples unevenly. For i = 8: x = 180 - 225 + 14 = -31, y = 200 + 110 = 310.
            Vector3 at{float((i % 6) * 90 - 225 + (i % 3) * 7), float(200 + (i / 6) * 110), 0};
            GameObject* go = i % 2 ? Box("b", at, {60, 40}, RigidbodyType2D::Dynamic) : GameObject::Create("c");
            if (i % 2 == 0) {
                go->transform()->SetLocalPosition(at);
                go->AddComponent<CircleCollider2D>()->SetRadius(30);
                go->AddComponent<Rigidbody2D>();
            }
            bodies.push_back(go->transform());
        }
        for (int step = 0; step < 1000; ++step) Physics2D::Simulate(0.02f);
        std::vector<float> out;
        for (auto* t : bodies) {
            out.push_back(t->position().x);
            out.push_back(t->position().y);
            out.push_back(t->eulerAngles().z);
        }
        // The setting outlives this harness, so it is switched back on for whatever runs next.
        Physics2D::SetAutoSimulation(true);
        return out;
    };
    auto first = run();
    auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;  // exactly, not nearly
}

TEST_F(PhysicsTest, AWorldComponentMakesItsObjectTheSpaceAtAnyScale) {
    // The same machine at two screen scales settles to the same local placement.
    auto settle = [&](float scale, Vector3 origin) {
        GameObject* machine = GameObject::Create("machine");
        machine->transform()->SetLocalPosition(origin);
        machine->transform()->SetLocalScale({scale, scale, 1});
        auto* world = machine->AddComponent<PhysicsWorld2D>();
        world->SetPixelsPerUnit(100);
        // Parented to the machine, so its size and position are in the machine's own units and
        // shrink with it on screen.
        Box("floor", {0, 0, 0}, {800, 100}, RigidbodyType2D::Static, machine->transform());
        GameObject* egg = GameObject::Create("egg", machine->transform());
        egg->transform()->SetLocalPosition({30, 400, 0});
        egg->AddComponent<PolygonCollider2D>()->SetPoints({{0, -60}, {45, -30}, {50, 20}, {0, 70}, {-50, 20}, {-45, -30}});
        egg->AddComponent<Rigidbody2D>();
        harness.StepSeconds(3.0);
        // Read before the machine is destroyed, because the egg goes with it. The local position
        // leaves out the machine's scale and origin, which is what makes the two runs comparable.
        Vector3 local = egg->transform()->localPosition();
        Destroy(machine);
        // The frame lets the destruction finish before the next call builds a machine elsewhere.
        harness.Step();
        return local;
    };
    Vector3 full = settle(1.0f, {0, 0, 0});
    Vector3 half = settle(0.5f, {270, 480, 0});
    EXPECT_NEAR(full.y, 110.0f, 2.0f);  // the egg's lowest point on the floor's top (50)
    EXPECT_NEAR(full.x, half.x, 0.05f);
    EXPECT_NEAR(full.y, half.y, 0.05f);
}

TEST_F(PhysicsTest, ConcavePolygonsAndEdgesHoldWhatFallsIn) {
    // A cup drawn as one concave outline, and a floor line below it.
    GameObject* ground = GameObject::Create("ground");
    // A ball that leaked through the cup would come to rest here near -160 (-200 + 40), far from
    // the height expected below.
    ground->AddComponent<EdgeCollider2D>()->SetPoints({{-1000, -200}, {1000, -200}});
    GameObject* cup = GameObject::Create("cup");
    auto* outline = cup->AddComponent<PolygonCollider2D>();
    outline->SetPoints({{-150, 0}, {150, 0}, {150, 200}, {120, 200}, {120, 30}, {-120, 30}, {-120, 200}, {-150, 200}});
    // A base and two walls need at least three convex shapes; a single convex hull would close the
    // cup's mouth.
    EXPECT_GE(outline->shapeCount(), 3);
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetLocalPosition({0, 500, 0});
    ball->AddComponent<CircleCollider2D>()->SetRadius(40);
    ball->AddComponent<Rigidbody2D>();
    harness.StepSeconds(4.0);
    EXPECT_NEAR(ball->transform()->position().y, 70.0f, 1.5f);  // on the cup's inner floor (30) + radius
    // The first point lies inside the right wall (x from 120 to 150), the second in the hollow
    // between the walls, which a hull would wrongly include.
    EXPECT_TRUE(outline->OverlapPoint({135, 100}));
    EXPECT_FALSE(outline->OverlapPoint({0, 100}));
}

TEST_F(PhysicsTest, MovingTheTransformFromCodeTeleportsTheBody) {
    Box("floor", {0, 0, 0}, {4000, 100}, RigidbodyType2D::Static);
    GameObject* box = Box("box", {0, 100, 0}, {100, 100}, RigidbodyType2D::Dynamic);
    auto* rb = box->GetComponent<Rigidbody2D>();
    harness.StepSeconds(1.0);
    box->transform()->SetPosition({900, 800, 0});
    harness.Step(2);  // at least one fixed step
    EXPECT_NEAR(rb->position().x, 900.0f, 0.5f);
    // Below 800 shows that the body is falling from its new place; above 780 shows that it has
    // fallen for no more than a few steps.
    EXPECT_LT(rb->position().y, 800.0f);
    EXPECT_GT(rb->position().y, 780.0f);
    // A body made static stays where code puts it, as a caught egg does.
    rb->SetBodyType(RigidbodyType2D::Static);
    box->transform()->SetPosition({300, 900, 0});
    harness.StepSeconds(0.5);
    EXPECT_NEAR(box->transform()->position().y, 900.0f, 1e-3f);
    // Turning dynamic again must also set the body moving: it has to drop more than 100 units in
    // half a second.
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    harness.StepSeconds(0.5);
    EXPECT_LT(box->transform()->position().y, 800.0f);
}

TEST_F(PhysicsTest, MassFreezeRotationAndDisabledBodies) {
    GameObject* go = Box("box", {0, 0, 0}, {100, 100}, RigidbodyType2D::Dynamic);
    auto* rb = go->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f);  // a set mass, whatever the size
    rb->SetMass(3.0f);
    // Asks the Box2D body directly, so this proves that the set mass reached the simulation and
    // not just the component's own field.
    EXPECT_NEAR(rb->body()->GetMass(), 3.0f, 1e-5);
    rb->SetUseAutoMass(true);
    // Automatic mass replaces the 3 set above.
    EXPECT_NEAR(rb->mass(), 1.0f, 1e-4);  // 1 m² at density 1
    rb->SetFreezeRotation(true);
    rb->SetGravityScale(0);
    // The spin is set after the freeze and must have no effect. Gravity is off and there is no
    // other body, so nothing else could turn the box.
    rb->SetAngularVelocity(90);
    harness.StepSeconds(0.5);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 0.0f, 1e-3);

    // Without its rigidbody the collider stands alone as a static shape.
    rb->SetEnabled(false);
    auto* collider = go->GetComponent<BoxCollider2D>();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_EQ(collider->shapeCount(), 1);
    // The collider has to find its body again without being removed and added back.
    rb->SetEnabled(true);
    EXPECT_EQ(collider->attachedRigidbody(), rb);
}

TEST_F(PhysicsTest, LayoutsSetBodiesAndShapes) {
    engine::testing::LogCapture logs;
    // The wall's box spans the egg's path at x = 0, but as a trigger it lets the egg through to
    // the edge.
    auto tree = LayoutLoader::FromText(R"({
        "name": "machine",
        "components": [ { "type": "PhysicsWorld2D", "pixelsPerUnit": 50, "gravity": [0, -5] } ],
        "children": [
            { "name": "egg", "components": [
                { "type": "Transform", "position": [0, 300, 0] },
                { "type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 2, "mass": 0.5, "freezeRotation": true },
                { "type": "CircleCollider2D", "radius": 40, "offset": [0, 5], "friction": 0.8 } ] },
            { "name": "wall", "components": [
                { "type": "EdgeCollider2D", "points": [[-500, 0], [500, 0]] },
                { "type": "BoxCollider2D", "size": [20, 400], "isTrigger": true } ] } ] })",
                                       "test/machine");
    ASSERT_TRUE(tree);
    // The streamed front() runs only when the check fails, so it is never called on an empty list.
    EXPECT_TRUE(logs.errors().empty()) << logs.errors().front();
    // Ownership of the tree moves into the scene here, and from then on the test holds a plain
    // pointer.
    GameObject* machine = GameObject::AttachDetached(std::move(tree));
    auto* world = machine->GetComponent<PhysicsWorld2D>();
    ASSERT_TRUE(world && world->simulation());
    EXPECT_FLOAT_EQ(world->simulation()->pixelsPerUnit(), 50.0f);
    auto* rb = machine->transform()->Find("egg")->GetComponent<Rigidbody2D>();
    // The egg has to join the world of its parent, with that world's scale and gravity.
    EXPECT_EQ(rb->simulation(), world->simulation());
    EXPECT_FLOAT_EQ(rb->gravityScale(), 2.0f);
    EXPECT_FLOAT_EQ(rb->mass(), 0.5f);
    EXPECT_TRUE(rb->freezeRotation());
    auto* circle = machine->transform()->Find("egg")->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius(), 40.0f);
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    EXPECT_TRUE(machine->transform()->Find("wall")->GetComponent<BoxCollider2D>()->isTrigger());
    // Gravity 5 at scale 2 is 10 m/s², or 500 units/s² at 50 units per meter. The fall of 265
    // units takes about one second, which leaves two for settling.
    harness.StepSeconds(3.0);
    // Lowest point (offset 5 - radius 40) on the edge at 0.
    EXPECT_NEAR(machine->transform()->Find("egg")->localPosition().y, 35.0f, 2.5f);
}

}  // namespace
