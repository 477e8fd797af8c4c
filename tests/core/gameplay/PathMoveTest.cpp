#include <vector>

#include "GameplayFixture.h"
#include "core/gameplay/PathMove.h"
#include "core/timers/ZinGame.h"

namespace {

using engine::Vector3;

class PathMoveTest : public GameplayFixture {
protected:
    // A mover at local (5, 5) that covers one unit a fixed step.
    PathMove* Mover(PathMove::MoveType type, std::vector<Vector3> points) {
        auto* m = Make<PathMove>();
        m->transform()->SetLocalPosition({5, 5, 0});
        m->moveType = type;
        m->speed = 1.0f / engine::Time::fixedDeltaTime();
        m->paths = std::move(points);
        m->OnMoveEnd = [this] { ++ends; };
        m->Start();
        return m;
    }
    // Positions after each of n fixed steps, with the pass ends seen so far after each.
    std::vector<Vector3> Steps(PathMove* m, int n) {
        std::vector<Vector3> out;
        for (int i = 0; i < n; ++i) {
            m->FixedUpdate();
            out.push_back(m->transform()->localPosition());
        }
        return out;
    }
    int ends = 0;
};

TEST_F(PathMoveTest, OneceStopsInTheStepAfterTheLastPoint) {
    PathMove* m = Mover(PathMove::Onece, {{0, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(m->paths, (std::vector<Vector3>{{5, 5, 0}, {7, 5, 0}}));  // offsets from where it stood
    EXPECT_TRUE(m->isStop);
    Steps(m, 2);
    EXPECT_EQ(m->transform()->localPosition(), (Vector3{5, 5, 0}));  // halted until StartMove
    m->StartMove();
    EXPECT_FALSE(m->isStop);
    auto path = Steps(m, 4);
    EXPECT_EQ(path, (std::vector<Vector3>{{6, 5, 0}, {7, 5, 0}, {7, 5, 0}, {7, 5, 0}}));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(m->isStop);
}

TEST_F(PathMoveTest, LoopJumpsBackAndPingpongTurnsWhereItStands) {
    PathMove* loop = Mover(PathMove::Loop, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    loop->StartMove();
    auto path = Steps(loop, 4);
    // (6,5), (6,6), then the pass ends: back to (5,5) and one step on to (6,5).
    EXPECT_EQ(path, (std::vector<Vector3>{{6, 5, 0}, {6, 6, 0}, {6, 5, 0}, {6, 6, 0}}));
    EXPECT_EQ(ends, 1);

    ends = 0;
    PathMove* ping = Mover(PathMove::Pingpong, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    ping->StartMove();
    path = Steps(ping, 5);
    EXPECT_EQ(path, (std::vector<Vector3>{{6, 5, 0}, {6, 6, 0}, {6, 5, 0}, {5, 5, 0}, {6, 5, 0}}));
    EXPECT_EQ(ends, 2);
}

TEST_F(PathMoveTest, GoingRoundNeedsTwoPoints) {
    for (auto type : {PathMove::Loop, PathMove::Pingpong}) {
        ends = 0;
        PathMove* m = Mover(type, {{3, 0, 0}});
        m->StartMove();
        EXPECT_TRUE(m->isStop);
        Steps(m, 5);
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(m->transform()->localPosition(), (Vector3{5, 5, 0}));
    }
    ends = 0;
    PathMove* once = Mover(PathMove::Onece, {{3, 0, 0}});
    once->StartMove();
    EXPECT_EQ(once->transform()->localPosition(), (Vector3{8, 5, 0}));
    Steps(once, 3);
    EXPECT_EQ(ends, 1);

    // Way-points replaced by a single one while going round: the mover halts at the end of its pass, quietly.
    ends = 0;
    PathMove* loop = Mover(PathMove::Loop, {{0, 0, 0}, {1, 0, 0}});
    loop->StartMove();
    Steps(loop, 1);
    loop->ResetPaths({{0, 0, 0}});
    loop->curList.clear();
    Steps(loop, 3);
    EXPECT_TRUE(loop->isStop);
    EXPECT_EQ(ends, 0);
}

TEST_F(PathMoveTest, WorldSpaceAndGameStatus) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->transform()->SetPosition({100, 0, 0});
    auto* m = Make<PathMove>("mover", holder->transform());
    m->isLocal = false;
    m->speed = 0.5f / engine::Time::fixedDeltaTime();
    m->paths = {{0, 0, 0}, {0, 1, 0}};
    m->Start();
    EXPECT_EQ(m->paths[1], (Vector3{100, 1, 0}));  // world offsets from its world position
    m->StartMove();
    Steps(m, 1);
    EXPECT_TRUE(Near(m->transform()->position(), {100, 0.5f, 0}));
    EXPECT_TRUE(Near(m->transform()->localPosition(), {0, 0.5f, 0}));

    // A stopped game holds the mover.
    auto* game = holder->AddComponent<ZinGame>();
    m->game = game;
    game->StartGame();
    game->Stop();
    Steps(m, 3);
    EXPECT_TRUE(Near(m->transform()->position(), {100, 0.5f, 0}));
    game->Continue();
    Steps(m, 1);
    EXPECT_TRUE(Near(m->transform()->position(), {100, 1, 0}));
}

TEST_F(PathMoveTest, FacesTheNextPointWhenRotationIsFree) {
    PathMove* m = Mover(PathMove::Onece, {{0, 0, 0}, {-3, 0, 0}});
    m->isFreezeRotation = false;
    m->StartMove();
    Steps(m, 1);
    EXPECT_NEAR(m->transform()->eulerAngles().z, 90.0f, 1e-3f);  // up turned to point left
    EXPECT_EQ(m->GetNextPos(), (Vector3{2, 5, 0}));
}

}  // namespace
