/*
 * Checks small gameplay components through their public fields: chance-driven tweens, colour
 * lookup, following, a line of balls, a row of dots, pooled effects and values set by layouts.
 * Most tests make a component, fill its fields and call its methods directly. The ShootLine tests
 * instead let the harness step the engine, and the balls are created during that stepping, so the
 * fields must be complete before the first step.
 */
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "core/gameplay/BownManager.h"
#include "core/gameplay/ColorList.h"
#include "core/pools/GameObjectPoolManager.h"
#include "core/gameplay/KvRandomTween.h"
#include "core/gameplay/KvTransformRotation.h"
#include "core/gameplay/LockObj.h"
#include "core/gameplay/PathMove.h"
#include "core/gameplay/PointProgressBar.h"
#include "core/gameplay/ShootLine.h"
#include "core/assets/ZipTool.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::Vector3;

// Counts how often it is played from its start.
class CountingTween : public TweenPlayable {
    ENGINE_COMPONENT(CountingTween)
public:
    int plays = 0;
    void PlayFromStart() override { ++plays; }
};
// Registration runs as this constant is initialised, ahead of the test body that adds the
// component; the value itself is not read.
const bool kRegistered = engine::RegisterComponent<CountingTween, TweenPlayable>();

class SmallComponentsTest : public GameplayFixture {};

TEST_F(SmallComponentsTest, RandomTweenPlaysByItsChance) {
    struct Case {
        int percent;
        int low, high;  // plays in 10,000 tries
    };
    // The bands lie around (percent + 1) in 100: 0 gives about 100 plays, 50 about 5100, and 99
    // already plays on each try. A chance of 0 therefore still plays now and then.
    const Case cases[] = {{0, 60, 140}, {50, 4900, 5300}, {99, 10000, 10000}, {100, 10000, 10000}};
    for (const auto& c : cases) {
        // Each case starts from the same seed, so the counts repeat from run to run and the bands
        // cannot fail by luck.
        engine::Random::InitState(1234);
        auto* tween = Make<KvRandomTween>();
        auto* counter = tween->gameObject()->AddComponent<CountingTween>();
        tween->tweener = counter;
        tween->tweenPercent = c.percent;
        tween->tweenCd = {0.02f, 0.02f};  // a try every fixed step
        tween->Start();
        for (int i = 0; i < 10000; ++i) tween->FixedUpdate();
        EXPECT_GE(counter->plays, c.low) << c.percent;
        EXPECT_LE(counter->plays, c.high) << c.percent;
    }
    auto* eager = Make<KvRandomTween>();
    auto* counter = eager->gameObject()->AddComponent<CountingTween>();
    eager->tweener = counter;
    // With this flag Start plays once by itself, before any FixedUpdate, and leaves a wait drawn
    // from the tweenCd range.
    eager->isBegineTween = true;
    eager->tweenCd = {1, 3};
    eager->Start();
    EXPECT_EQ(counter->plays, 1);
    EXPECT_GE(eager->twTime, 1.0f);
    EXPECT_LE(eager->twTime, 3.0f);
    Make<KvRandomTween>()->tween();  // no tween set: nothing to play
}

TEST_F(SmallComponentsTest, ColorListAnswersClearOutsideTheList) {
    auto* list = Make<ColorList>();
    list->colors = {{1, 0, 0, 1}, {0, 0, 1, 0.5f}};
    EXPECT_EQ(list->GetColor(1), (engine::Color{0, 0, 1, 0.5f}));
    // Two colours make 0 and 1 the valid indexes; 2 is the first one past the end. The answer has
    // alpha 0, so a bad index draws nothing instead of failing.
    for (int bad : {-1, 2, 99}) EXPECT_EQ(list->GetColor(bad), (engine::Color{0, 0, 0, 0})) << bad;
}

TEST_F(SmallComponentsTest, LockObjFollowsLocallyOrInTheWorld) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->transform()->SetPosition({10, 0, 0});
    auto* leader = Make<engine::Transform>("leader", holder->transform());
    leader->SetLocalPosition({1, 2, 0});
    auto* follower = Make<LockObj>("follower");
    follower->target = leader;
    follower->distance = {0, 3, 0};
    // Local mode adds the distance to the leader's local position, (1, 2) + (0, 3) = (1, 5), and
    // leaves out the holder's offset of 10.
    follower->Update();
    EXPECT_EQ(follower->transform()->localPosition(), (Vector3{1, 5, 0}));
    follower->isLocalPosition = false;
    follower->isLookAt = true;
    // World mode starts from the leader's world position: (10 + 1, 2 + 3) = (11, 5).
    follower->Update();
    EXPECT_EQ(follower->transform()->position(), (Vector3{11, 5, 0}));
    EXPECT_NEAR(follower->transform()->eulerAngles().z, 180.0f, 1e-3f);  // the leader is straight below
    // Without a target Update has to return quietly; getting through the call is the whole check.
    follower->target = nullptr;
    follower->Update();
}

class ShootLineTest : public GameplayFixture {
protected:
    // Builds a line of two balls whose limits are still the raw values. Creation later adds StartY
    // to MaxL and takes the ball radius off the walls, so tests compare with the changed numbers.
    ShootLine* Line(float tiltDegrees, float speed) {
        auto* line = Make<ShootLine>("line");
        line->transform()->SetEulerAngles({0, 0, tiltDegrees});
        engine::GameObject* ball = engine::GameObject::Create("ball", line->transform());
        // The template stays hidden under the line; the balls made from it are switched on and
        // placed under ballParent.
        ball->SetActive(false);
        line->sources = ball;
        line->ballParent = engine::GameObject::Create("balls")->transform();
        line->MaxL = 100;
        line->StartY = 10;
        line->maxBall = 2;
        line->speed = speed;
        line->BallRadius = 5;
        line->width = 100;
        line->halfWidth = 50;
        line->minScale = 0.5f;
        return line;
    }
};

TEST_F(ShootLineTest, CreationSpacesTheBallsAndShrinksTheWalls) {
    ShootLine* line = Line(0, 0);
    harness->Step();
    // The end moves out by StartY: 100 + 10 = 110. The walls move in by the radius, 100 - 2 x 5 =
    // 90 and 50 - 5 = 45, so a ball's edge and not its centre meets the wall. The spacing is 100 /
    // 2 = 50, which puts the balls at 10 and 60.
    EXPECT_EQ(line->MaxL, 110);
    EXPECT_EQ(line->mv, (Vector3{0, 100, 0}));
    EXPECT_EQ(line->width, 90);
    EXPECT_EQ(line->halfWidth, 45);
    ASSERT_EQ(line->tfs.size(), 2u);
    EXPECT_EQ(line->poses, (std::vector<Vector3>{{0, 10, 0}, {0, 60, 0}}));
    EXPECT_TRUE(line->tfs[1]->gameObject()->activeSelf());
    EXPECT_EQ(line->tfs[1]->parent(), line->ballParent.Get());
    // The far ball shrinks by its distance: 1 - 60 / 110 x (1 - 0.5).
    EXPECT_NEAR(line->tfs[1]->localScale().x, 1.0f - 60.0f / 110.0f * 0.5f, 1e-5f);
}

TEST_F(ShootLineTest, ABallPastTheEndWrapsByTheLineLength) {
    ShootLine* line = Line(0, 5);
    harness->Step(11);  // 60 + 5 x 11 = 115 > 110: back by 100, not by 110
    EXPECT_NEAR(line->poses[1].y, 15.0f, 1e-4f);
    // The near ball is still on its way, 10 + 5 x 11 = 65, so the wrap by 100 keeps the two balls
    // 50 apart.
    EXPECT_NEAR(line->poses[0].y, 65.0f, 1e-4f);
    EXPECT_TRUE(Near(line->tfs[1]->localPosition(), {0, 15, 0}));
}

TEST_F(ShootLineTest, ABallPastTheRightWallIsMirroredInside) {
    ShootLine* line = Line(-60, 0);  // tilted to the right
    harness->Step();
    // The far ball: (0, 60) turned by -60 degrees lies at x = 51.96, past the wall at 45: mirrored to 90 - 51.96.
    engine::Transform* far = line->tfs[1].Get();
    EXPECT_NEAR(far->localPosition().x, 90.0f - 60.0f * std::sin(60.0f * engine::Mathf::Deg2Rad), 1e-3f);
    // Mirroring changes x only; y stays at 60 x cos 60 = 30.
    EXPECT_NEAR(far->localPosition().y, 30.0f, 1e-3f);
    // The tilt of -60 reads back as 300, and 180 - 300 = -120 reads back as 240.
    EXPECT_NEAR(far->eulerAngles().z, 240.0f, 1e-2f);  // 180 - 300
    // At distance 10 the near ball has x = 8.66, well within 45.
    engine::Transform* near = line->tfs[0].Get();      // inside the walls: the line's own angle
    EXPECT_NEAR(near->eulerAngles().z, 300.0f, 1e-2f);
}

TEST_F(SmallComponentsTest, DotRowLightsNoMoreThanItShows) {
    engine::GameObject* row = engine::GameObject::Create("row");
    engine::GameObject* dot = engine::GameObject::Create("dot", row->transform());
    engine::GameObject::Create("lit", dot->transform());
    auto* bar = row->AddComponent<PointProgressBar>();
    bar->item = dot;
    bar->max = 4;
    struct Case {
        int max, value;
        std::vector<bool> shown, lit;
    };
    // The cases share one bar, so their order matters. Dots once made are kept: going from 4 to 2
    // hides two and leaves four in the list, and going to 5 adds one. A value above the number of
    // dots lights them all, as 9 of 4 does.
    const Case cases[] = {
        {4, 2, {true, true, true, true}, {true, true, false, false}},
        {4, 9, {true, true, true, true}, {true, true, true, true}},
        {2, 3, {true, true, false, false}, {true, true, true, false}},  // a hidden dot's light is under it
        {5, 0, {true, true, true, true, true}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        bar->max = c.max;
        bar->SetValue(c.value);
        EXPECT_FALSE(dot->activeSelf());
        ASSERT_EQ(bar->backs.size(), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(bar->backs[i]->activeSelf(), c.shown[i]) << c.max << "/" << c.value << " dot " << i;
            EXPECT_EQ(bar->lights[i]->activeSelf(), c.lit[i]) << c.max << "/" << c.value << " dot " << i;
            EXPECT_EQ(bar->backs[i]->transform()->parent(), row->transform());
            // A light can be on by itself while its dot is hidden, as the third one is in the case
            // of 3 out of 2; only activeInHierarchy tells that it is not seen.
            EXPECT_EQ(bar->backs[i]->activeSelf() && bar->lights[i]->activeInHierarchy(), c.shown[i] && c.lit[i]);
        }
    }
}

TEST_F(SmallComponentsTest, ExplosionEffectsComeFromTheirPool) {
    engine::testing::LogCapture log;
    engine::GameObject* layer = engine::GameObject::Create("effects");
    layer->SetLayer(5);
    auto& bowns = BownManager::inst();
    bowns.Init(layer->transform(), 3);

    engine::GameObject* boom = bowns.GetBown(1, {4, 5, 0}, true);
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->transform()->parent(), layer->transform());
    // The effect takes over the layer of the parent given to Init.
    EXPECT_EQ(boom->layer(), 5);
    EXPECT_EQ(boom->transform()->localPosition(), (Vector3{4, 5, 0}));
    EXPECT_EQ(boom->GetComponent<BownEffect>()->id, 1);
    EXPECT_EQ(GameObjectPoolManager::inst()->usedCount("bown1"), 1u);

    EXPECT_EQ(bowns.GetBown(7, {}, false), nullptr);  // no template
    EXPECT_TRUE(log.HasError("没有对应ID的爆炸效果"));
    // The id is recorded even though no effect came back for it. Asking for 1 again below adds no
    // second entry.
    EXPECT_EQ(bowns.ids, (std::vector<int>{1, 7}));

    bowns.ReturnEffectsToPool();
    EXPECT_FALSE(boom->activeSelf());
    // Returned effects are handed out again, so a pointer kept after the return may soon belong to
    // another explosion.
    EXPECT_EQ(bowns.GetBown(1, {1, 1, 0}, false), boom);  // the same object again
    EXPECT_EQ(boom->transform()->position(), (Vector3{1, 1, 0}));
    bowns.ReturnPool(boom->GetComponent<BownEffect>());
    EXPECT_FALSE(boom->activeSelf());
    // A null effect is ignored and the ids stay as they were.
    bowns.ReturnPool(nullptr);
    EXPECT_EQ(bowns.ids, (std::vector<int>{1, 7}));
    ZipTool::UnZip("archive.zip", "out");  // does nothing
}

TEST_F(SmallComponentsTest, LayoutsSetTheFieldsAndCopiesKeepThem) {
    engine::GameObject* kit = engine::Resources::LoadLayout("layouts/kit");
    ASSERT_NE(kit, nullptr);
    engine::GameObject* copy = engine::Instantiate(kit);
    auto* move = copy->GetComponent<PathMove>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->moveType, PathMove::Pingpong);
    EXPECT_FLOAT_EQ(move->speed, 2.5f);
    EXPECT_FALSE(move->isLocal);
    EXPECT_EQ(move->paths.size(), 3u);
    auto* turn = copy->GetComponent<KvTransformRotation>();
    EXPECT_EQ(turn->Rotation, (Vector3{0, 0, 90}));
    EXPECT_FLOAT_EQ(turn->Time, 0.2f);
    EXPECT_FLOAT_EQ(turn->DelayTime, 0.1f);
    EXPECT_EQ(copy->GetComponent<ColorList>()->colors.size(), 2u);
    auto* tween = copy->GetComponent<KvRandomTween>();
    EXPECT_EQ(tween->tweenPercent, 10);
    EXPECT_EQ(tween->tweenCd, (engine::Vector2{2, 4}));
    // Looked up under the copy on purpose: the references must lead to the copy's own child, not
    // to the one in the kit.
    engine::GameObject* other = copy->transform()->Find("other")->gameObject();
    EXPECT_EQ(copy->GetComponent<LockObj>()->target.Get(), other->transform());
    EXPECT_EQ(copy->GetComponent<ShootLine>()->sources.Get(), other);
    EXPECT_EQ(copy->GetComponent<ShootLine>()->maxBall, 12);
    EXPECT_EQ(copy->GetComponent<PointProgressBar>()->max, 3);

    // Defaults of a component the layout does not set.
    auto* fresh = Make<ShootLine>();
    // Read before any engine step, while the values are still raw; creation would add StartY to
    // MaxL and narrow the walls.
    EXPECT_EQ(fresh->MaxL, 1200);
    EXPECT_EQ(fresh->StartY, 50);
    EXPECT_EQ(fresh->maxBall, 30);
    EXPECT_FLOAT_EQ(fresh->minScale, 0.3f);
    EXPECT_EQ(fresh->BallRadius, 20);
    EXPECT_EQ(fresh->width, 540);
    EXPECT_EQ(fresh->halfWidth, 270);
}

}  // namespace
