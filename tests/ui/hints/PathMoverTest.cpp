// The way-point mover, its fixed steps driven one call at a time (0.02 s each).

#include <vector>

#include "tests/ui/effects/EffectsFixture.h"
#include "ui/hints/ZinPathMove.h"

namespace {

using engine::Vector3;
using MoveType = ZinPathMove::MoveType;

class PathMoverTest : public EffectsFixture {
protected:
    ZinPathMove* Make(std::vector<Vector3> paths, MoveType type, float speed, bool playAwake = true) {
        engine::GameObject* go = MakeUi("dot");
        auto* mover = go->AddComponent<ZinPathMove>();
        mover->paths = std::move(paths);
        mover->moveType = type;
        mover->speed = speed;
        mover->isPlayAwake = playAwake;
        mover->OnMoveEnd = [this] { ++passes; };
        go->SetActive(true);
        return mover;
    }
    // The positions after each of n fixed steps.
    std::vector<Vector3> Steps(ZinPathMove* mover, int n) {
        std::vector<Vector3> out;
        for (int i = 0; i < n; ++i) {
            mover->FixedUpdate();
            out.push_back(mover->transform()->localPosition());
        }
        return out;
    }
    int passes = 0;
};

TEST_F(PathMoverTest, MovesTwoUnitsAStepAndLandsExactly) {
    ASSERT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    ZinPathMove* mover = Make({{0, 0, 0}, {5, 0, 0}, {5, 3, 0}}, MoveType::Onece, 100);
    EXPECT_TRUE(Near(mover->transform()->localPosition(), {0, 0, 0}));
    std::vector<Vector3> got = Steps(mover, 6);
    const std::vector<Vector3> expected = {{2, 0, 0}, {4, 0, 0}, {5, 0, 0}, {5, 2, 0}, {5, 3, 0}, {5, 3, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(Near(got[i], expected[i])) << i;
    EXPECT_EQ(passes, 1);  // the step after landing on the last point ends the pass
    EXPECT_TRUE(mover->isStop);
    Steps(mover, 3);
    EXPECT_EQ(passes, 1);
}

TEST_F(PathMoverTest, PingpongTurnsBackWithoutAJumpAndLoopJumpsToTheStart) {
    struct Case {
        MoveType type;
        std::vector<float> xs;  // x after each step
    };
    const Case cases[] = {
        // A pass ends on the step after the last landing; that step already moves on.
        {MoveType::Pingpong, {2, 4, 6, 4, 2, 0, 2}},
        {MoveType::Loop, {2, 4, 6, 2, 4, 6, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type == MoveType::Loop ? "loop" : "pingpong");
        passes = 0;
        ZinPathMove* mover = Make({{0, 0, 0}, {2, 0, 0}, {6, 0, 0}}, c.type, 100);
        std::vector<Vector3> got = Steps(mover, static_cast<int>(c.xs.size()));
        for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_NEAR(got[i].x, c.xs[i], 1e-4f) << i;
        EXPECT_EQ(passes, 2);
    }
}

TEST_F(PathMoverTest, StartMoveResetPathsAndEmptyLoops) {
    ZinPathMove* mover = Make({}, MoveType::Loop, 50, false);
    EXPECT_TRUE(mover->isStop);
    mover->StartMove();  // nothing to visit
    EXPECT_TRUE(mover->isStop);
    mover->isStop = false;
    Steps(mover, 3);
    EXPECT_TRUE(mover->isStop);  // a loop without way-points stops, raising nothing
    EXPECT_EQ(passes, 0);

    mover->ResetPaths({{10, 10, 0}, {10, 11, 0}});
    EXPECT_EQ(mover->curList.size(), 2u);
    mover->StartMove();
    EXPECT_TRUE(Near(mover->transform()->localPosition(), {10, 10, 0}));
    mover->Stop();
    Steps(mover, 2);
    EXPECT_TRUE(Near(mover->transform()->localPosition(), {10, 10, 0}));
    mover->Continue();
    Steps(mover, 1);
    EXPECT_TRUE(Near(mover->transform()->localPosition(), {10, 11, 0}));
}

TEST_F(PathMoverTest, TurnsTowardTheNextPointWhenRotationIsFree) {
    ZinPathMove* mover = Make({{0, 0, 0}, {-100, 0, 0}}, MoveType::Onece, 10);
    mover->isFreezeRotation = false;
    mover->rotationLerpStep = 0.5f;
    Steps(mover, 1);
    // Up toward -x is a turn of +90 degrees; half of it in one step.
    EXPECT_NEAR(mover->transform()->localEulerAngles().z, 45.0f, 1e-2f);
    Steps(mover, 1);
    EXPECT_NEAR(mover->transform()->localEulerAngles().z, 67.5f, 1e-2f);
}

}  // namespace
