// The board-path kit in the headless harness: road lookups, the serpentine order, a seeded die roll, shared
// cells and a piece's walk.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/assets/AssetsManager.h"
#include "engine/base/Random.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "games/board/path/ChessComponent.h"
#include "games/board/path/ChessPosLayout.h"
#include "games/board/path/ChessRoad.h"
#include "games/board/path/DiceComponent.h"
#include "games/board/skins/ChessSkinGroupData.h"
#include "ui/effects/CircleOutline.h"
#include "tests/games/board/BoardFixture.h"

namespace {

// Hangs bare nodes together by hand, puts the path components on them and compares the cells,
// events and positions that come back. Cells are named by index, c0 onwards, so an expected path
// can be written as names. Time moves only when a test steps it, which separates results due at
// once from those that need frames.
class PathKitTest : public BoardFixture {
protected:
    engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector3 pos = {}) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>();
        go->transform()->SetLocalPosition(pos);
        return go;
    }
    // A road of n cells, 100 units apart along x.
    ChessRoad* Road(int n) {
        engine::GameObject* go = Node("road", nullptr);
        auto* road = go->AddComponent<ChessRoad>();
        for (int i = 0; i < n; ++i) Node("c" + std::to_string(i), go->transform(), {100.0f * i, 0, 0});
        // The cells must exist before this call, since the lookups run on what it gathers.
        road->GetAllChilds();
        return road;
    }
    // An absent path and an empty one both come out as an empty list, so callers compare has_value
    // as well.
    static std::vector<std::string> Names(const std::optional<ChessCells>& cells) {
        std::vector<std::string> out;
        if (cells)
            for (const auto& c : *cells) out.push_back(c ? c->gameObject()->name() : "?");
        return out;
    }
};

TEST_F(PathKitTest, RoadPathsAndJumps) {
    ChessRoad* road = Road(10);
    struct Case {
        int cur, step;
        bool noRoad;
        std::optional<std::vector<std::string>> cells;
    };
    // cur is zero-based, with -1 before the first cell. From 8 a step of 2 needs index 10 on a
    // road ending at 9: with noRoad true there is no path, with false it is cut to c9. A step of 0
    // gives no path either.
    const std::vector<Case> cases{
        {-1, 1, true, std::vector<std::string>{"c0"}},   {8, 1, true, std::vector<std::string>{"c9"}},
        {8, 2, true, std::nullopt},                      {8, 2, false, std::vector<std::string>{"c9"}},
        {3, 0, true, std::nullopt},                      {2, 3, true, std::vector<std::string>{"c3", "c4", "c5"}},
    };
    for (const auto& c : cases) {
        const auto got = road->GetRoadPath(c.cur, c.step, c.noRoad);
        EXPECT_EQ(got.has_value(), c.cells.has_value()) << c.cur << "+" << c.step;
        if (got && c.cells) EXPECT_EQ(Names(got), *c.cells) << c.cur << "+" << c.step;
    }
    // Jump positions count from 1, so target 7 is the cell c6. Two entries start at 3 and the
    // first one wins. Without an entry the position comes back unchanged and the cell is null.
    road->jumpPaths = {{3, 7}, {3, 2}, {5, 1}};
    ASSERT_NE(road->GetCurCanJump(3), nullptr);
    EXPECT_EQ(road->GetCurCanJump(3)->gameObject()->name(), "c6");
    EXPECT_EQ(road->GetCurJumpPos(3), 7);
    EXPECT_EQ(road->GetCurCanJump(4), nullptr);
    EXPECT_EQ(road->GetCurJumpPos(4), 4);
    EXPECT_EQ(road->GetCurCanJump(11), nullptr);
}

TEST_F(PathKitTest, SnakeRoadReversesOddRows) {
    ChessRoad* road = Road(7);
    // Rows of three: c3 to c5 turn round, while c6, alone in the third row, keeps its place.
    road->w = 3;
    road->SetSnakeRoad();
    road->GetAllChilds();
    std::vector<std::string> names;
    for (const auto& c : road->grids) names.push_back(c->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"c0", "c1", "c2", "c5", "c4", "c3", "c6"}));
}

TEST_F(PathKitTest, SeededRollShowsEightToFifteenPicturesAndReportsASecondAfterTheFace) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::Random::InitState(seed);
        engine::GameObject* go = Node("die", nullptr);
        auto* image = go->AddComponent<engine::Image>();
        auto* die = go->AddComponent<DiceComponent>();
        die->icon = image;
        for (int i = 1; i <= 6; ++i) {
            die->progress.push_back(AssetsManager::inst().Load<engine::Sprite>("pic/race/dice_roll" + std::to_string(i)));
            die->result.push_back(AssetsManager::inst().Load<engine::Sprite>("pic/race/dice_" + std::to_string(i)));
        }
        // Without this, the final sprite check could pass by comparing null with null.
        ASSERT_NE(die->result[3], nullptr);
        std::vector<int> shown;
        int reported = -1;
        int reportFrame = -1, faceFrame = -1;
        die->Roll(3);
        const std::vector<int> seq = die->p;
        ASSERT_GE(seq.size(), 8u);
        ASSERT_LE(seq.size(), 15u);
        for (std::size_t i = 1; i < seq.size(); ++i) EXPECT_NE(seq[i], seq[i - 1]) << "seed " << seed;
        die->RollEnd.Add([&](int res, int) { reported = res; });
        // The longest roll shows its face at frame (15 + 1) * 20 = 320 and reports about 60 later,
        // so 460 frames leave room. A roll that reports nothing leaves -1 and fails below.
        for (int frame = 1; frame <= 20 * 17 + 120 && reported < 0; ++frame) {
            Step();
            if (faceFrame < 0 && !die->isRolling) faceFrame = frame;
            if (reported >= 0) reportFrame = frame;
        }
        EXPECT_EQ(reported, 3);
        EXPECT_EQ(image->sprite(), die->result[3]);
        // Each picture accounts for 20 frames, plus one further interval: 8 pictures put the face
        // at frame 180.
        EXPECT_EQ(faceFrame, static_cast<int>(seq.size() + 1) * 20);
        EXPECT_NEAR(reportFrame - faceFrame, 60, 1);
        engine::Destroy(go);
    }
}

TEST_F(PathKitTest, SharedCellEvents) {
    engine::GameObject* go = Node("layout", nullptr);
    auto* layout = go->AddComponent<ChessPosLayout>();
    auto* a = Node("a", go->transform())->AddComponent<ChessComponent>();
    auto* b = Node("b", go->transform())->AddComponent<ChessComponent>();
    std::vector<std::pair<std::size_t, ChessComponent*>> events;
    layout->OnPosNeedChange.Add([&](const ChessPosLayout::Pieces& cell, ChessComponent* arriving) {
        events.emplace_back(cell.size(), arriving);
    });
    // The result tells whether the arrival made the cell shared: false for the first piece, true
    // for the second, and false without an event when b is added again. Removing a leaves one
    // piece to re-place, so an event comes with a null arrival; removing b empties the cell
    // without an event.
    EXPECT_FALSE(layout->AddChessComponet(5, a));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(layout->AddChessComponet(5, b));
    EXPECT_FALSE(layout->AddChessComponet(5, b));
    layout->RemoveChessComponent(a);
    layout->RemoveChessComponent(b);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_pair(std::size_t{2}, b));
    EXPECT_EQ(events[1], std::make_pair(std::size_t{1}, static_cast<ChessComponent*>(nullptr)));
    EXPECT_TRUE(layout->chesses.empty());
    // Offsets from the cell's centre. A count of 0 gets the same four corners as 4.
    const std::vector<std::pair<std::size_t, std::vector<engine::Vector3>>> offsets{
        {1, {{0, 0, 0}}},
        {2, {{-25, 0, 0}, {25, 0, 0}}},
        {3, {{-25, 25, 0}, {25, 25, 0}, {0, -25, 0}}},
        {4, {{-25, 25, 0}, {25, 25, 0}, {-25, -25, 0}, {25, -25, 0}}},
        {0, {{-25, 25, 0}, {25, 25, 0}, {-25, -25, 0}, {25, -25, 0}}},
    };
    for (const auto& [n, want] : offsets) {
        const auto got = layout->GetChessLocalPos(n);
        ASSERT_EQ(got.size(), want.size()) << n;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << n << "/" << i;
    }
}

TEST_F(PathKitTest, WalkStepsThenEnds) {
    ChessRoad* road = Road(4);
    auto* piece = Node("piece", road->transform())->AddComponent<ChessComponent>();
    int steps = 0, ends = 0, fixed = 0;
    piece->OnMoveStep.Add([&](ChessComponent*) { ++steps; });
    piece->OnMoveEnd.Add([&](ChessComponent*) { ++ends; });
    piece->OnFixedPos.Add([&](ChessComponent*) { ++fixed; });
    // An empty path ends at once, without a frame or a step event, so ends is already 1 before the
    // real walk.
    piece->Move({});
    EXPECT_EQ(ends, 1);
    // From -1 three steps lead over c0, c1 and c2, so the piece stops at x = 2 * 100 = 200. It is
    // a child of the road, which puts its local position in the same space as the cells'.
    piece->Move(*road->GetRoadPath(-1, 3, true));
    Seconds(3.0);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(piece->transform()->localPosition().x, 200.0f, 0.5f);
    piece->FixedPos({0, 0, 0}, true);
    EXPECT_EQ(fixed, 1);
}

// Board windows skin their pieces while the copies are still inactive, before the pieces ever ran init.
TEST_F(PathKitTest, APieceSkinnedBeforeItWakesTakesTheSkinsOutline) {
    engine::GameObject* go = Node("piece", nullptr);
    // Switched off before the piece component is added, so SetSkin meets a piece that has not
    // woken.
    go->SetActive(false);
    engine::GameObject* iconGo = Node("icon", go->transform());
    auto* icon = iconGo->AddComponent<engine::Image>();
    auto* outline = iconGo->AddComponent<CircleOutline>();
    auto* piece = go->AddComponent<ChessComponent>();
    piece->icon = icon;
    ChessSkinGroupData group;
    group.list.resize(1);
    group.list[0].outLine = 0;
    // The piece is never handed the outline; it sits on the same object as the icon's Image. Width
    // 0 switches it off, and 4 switches it on with 4 as its x distance.
    piece->SetSkin(group);
    EXPECT_FALSE(outline->enabled());
    group.list[0].outLine = 4;
    group.list[0].colorOutline = engine::Color{1, 0, 0, 1};
    piece->SetSkin(group);
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->effectDistance().x, 4.0f);
}

}  // namespace
