// The picture tile-swap puzzle: its rules as tables (grids, tile and picture places, the reshuffle, series),
// then the puzzle window on its packaged layout: taps select and swap under the blocker, the idle hint
// finger, the picture number on a win, and a new series after the tenth picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "core/timers/CoroutinesManager.h"
#include "core/utils/UtilsCollections.h"
#include "engine/base/Random.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "hub/puzzle/PuzzleBoard.h"
#include "hub/win/PassWindow.h"
#include "tests/hub/HomeFixture.h"
#include "ui/tween/ZinTweenPos.h"

namespace {

using Board = PuzzleBoard;
using Type = PuzzleBoard::GameType;

TEST(PuzzleBoardTest, GridsTilesAndPictureSlices) {
    struct Case {
        Type type;
        int count, size;
        Board::Point list;
        int index;
        Board::Point tile;
        int tileNumber;
        Board::Point picture;
    };
    // Tile places are the cell's centre before the list's offset; a picture's top-left sits so that the
    // tile's own cell shows (integer halves: 247 / 2 = 123).
    const Case cases[] = {
        {Type::Easy, 3, 330, {0, 0}, 0, {-330, 330}, 0, {-165, 165}},
        {Type::Easy, 3, 330, {0, 0}, 8, {330, -330}, 8, {-825, 825}},
        {Type::Normal, 4, 247, {-123, 123}, 5, {0, 0}, 5, {-370, 370}},
        {Type::Normal, 4, 247, {-123, 123}, 15, {494, -494}, 3, {-864, 123}},
        {Type::Hard, 5, 198, {-198, 198}, 24, {594, -594}, 24, {-891, 891}},
        {Type::Hard, 5, 198, {-198, 198}, 7, {198, 0}, 11, {-297, 495}},
    };
    for (const Case& c : cases) {
        const Board::Grid grid = Board::GridOf(c.type);
        EXPECT_EQ(grid.count, c.count);
        EXPECT_EQ(grid.size, c.size);
        EXPECT_EQ((Board::Point{grid.listX, grid.listY}), c.list);
        EXPECT_EQ(Board::TilePosition(c.index, c.count, c.size, c.size), c.tile) << c.count << " " << c.index;
        EXPECT_EQ(Board::PicturePosition(c.tileNumber, c.count, c.size, c.size), c.picture) << c.count;
        // With the list's offset the grid is centred (within the half unit the integer offset loses).
        const auto first = Board::TilePosition(0, c.count, c.size, c.size);
        const auto last = Board::TilePosition(c.count * c.count - 1, c.count, c.size, c.size);
        EXPECT_NEAR((first.x + last.x) / 2 + grid.listX, 0, 1);
        EXPECT_NEAR((first.y + last.y) / 2 + grid.listY, 0, 1);
    }
}

TEST(PuzzleBoardTest, OnlyTheFirstThreeCellsDecideAReshuffle) {
    // The shuffles a test hands out, one per draw.
    std::deque<std::vector<int>> draws = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8},  // solved: drawn again
        {0, 1, 2, 3, 4, 5, 6, 8, 7},  // the first three home: drawn again
        {1, 0, 2, 3, 4, 5, 6, 7, 8},  // everything but the first two home: accepted
    };
    int drawn = 0;
    auto scripted = [&](std::vector<int>& order) {
        order = draws.front();
        draws.pop_front();
        ++drawn;
    };
    EXPECT_EQ(Board::NewOrder(3, scripted), (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(drawn, 3);

    engine::Random::InitState(7);
    for (int count : {3, 4, 5}) {
        for (int i = 0; i < 300; ++i) {
            std::vector<int> order = Board::NewOrder(count);
            ASSERT_EQ(order.size(), static_cast<std::size_t>(count * count));
            EXPECT_FALSE(order[0] == 0 && order[1] == 1 && order[2] == 2);
            std::sort(order.begin(), order.end());
            EXPECT_EQ(order, UtilsCollections::GetSortIntArray(count * count));
        }
    }
}

TEST(PuzzleBoardTest, SeriesWinsAndHints) {
    engine::Random::InitState(3);
    const std::vector<int> pictures = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> series = Board::NewSeries(pictures);
    EXPECT_EQ(std::set<int>(series.begin(), series.end()), std::set<int>(pictures.begin(), pictures.end()));
    EXPECT_NE(series, pictures);  // seed 3 does move them

    struct Case {
        std::vector<int> nums;
        bool solved;
        int firstMisplaced;
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, true, -1}, {{1, 0, 2, 3}, false, 0}, {{0, 1, 3, 2}, false, 2}, {{}, true, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Board::IsSolved(c.nums), c.solved);
        EXPECT_EQ(Board::FirstMisplaced(c.nums), c.firstMisplaced);
    }
}

class PuzzleWindowTest : public HomeFixture {
protected:
    PuzzleWindowTest() {
        engine::Random::InitState(11);
        StartUi();
        Step();
        Puzzle()->OnSuccess.Add(this, [this](int tid) { wins.push_back(tid); });
    }
    ~PuzzleWindowTest() override {
        if (PuzzleGame* game = Puzzle()) game->OnSuccess.RemoveOwner(this);
    }
    void Open(Type type) {
        GamePanel::inst()->SetDataAndShow(type);
        harness->StepSeconds(0.1);
    }
    static engine::GameObject* Finger() { return Puzzle()->clickFinger.Get(); }
    static bool FingerAt(int index) {
        engine::GameObject* finger = Finger();
        if (!finger || !finger->activeSelf()) return false;
        return engine::Vector3::Distance(finger->transform()->position(), Tile(index)->transform()->position()) < 1;
    }
    static bool Selected(int index) { return Tile(index)->GetElement<engine::GameObject>("selected")->activeSelf(); }

    std::vector<int> wins;
};

TEST_F(PuzzleWindowTest, EachDifficultyLaysOutItsGridOfTheCurrentPicture) {
    for (Type type : {Type::Easy, Type::Normal, Type::Hard}) {
        Open(type);
        PuzzleGame* game = Puzzle();
        const Board::Grid grid = Board::GridOf(type);
        ASSERT_EQ(game->curCount, grid.count);
        ASSERT_EQ(game->nums().size(), static_cast<std::size_t>(grid.count * grid.count));
        EXPECT_EQ(game->turn, 1);
        EXPECT_EQ(game->list->transform()->localPosition(), (engine::Vector3{grid.listX, grid.listY, 0}));
        const std::string picture = PuzzleGame::PicturePath(grid.count, game->currentPicture());
        ASSERT_TRUE(game->originImg->sprite()) << picture;
        for (int i = 0; i < grid.count * grid.count; ++i) {
            PuzzleItem* item = Tile(i);
            const auto at = Board::TilePosition(i, grid.count, grid.size, grid.size);
            EXPECT_EQ(item->transform()->localPosition(), (engine::Vector3{at.x, at.y, 0}));
            auto* icon = item->GetElement<engine::Image>("icon");
            EXPECT_EQ(icon->sprite(), game->originImg->sprite());
            const auto slice = Board::PicturePosition(item->num, grid.count, grid.size, grid.size);
            EXPECT_EQ(icon->transform()->localPosition(), (engine::Vector3{slice.x, slice.y, 0}));
            EXPECT_EQ(icon->rectTransform()->sizeDelta(),
                      (engine::Vector2{float(grid.count * grid.size), float(grid.count * grid.size)}));
            EXPECT_EQ(static_cast<engine::RectTransform*>(item->transform())->sizeDelta(),
                      (engine::Vector2{float(grid.size), float(grid.size)}));
            EXPECT_FALSE(Selected(i));
        }
        EXPECT_FALSE(game->top->activeSelf());
        GamePanel::inst()->Hide();
    }
}

TEST_F(PuzzleWindowTest, TapsSelectDeselectAndSwapUnderTheBlocker) {
    Open(Type::Easy);
    PuzzleGame* game = Puzzle();
    const std::vector<int> before = game->nums();

    // The same tile twice: selected, then not; the hint waits 10 s from the second tap.
    ASSERT_TRUE(Tap(TilePath(4)));
    EXPECT_EQ(game->curSelected, 4);
    EXPECT_TRUE(Selected(4));
    harness->StepSeconds(3);
    ASSERT_TRUE(Tap(TilePath(4)));
    EXPECT_EQ(game->curSelected, -1);
    EXPECT_FALSE(Selected(4));
    harness->StepSeconds(9.9);
    EXPECT_FALSE(Finger()->activeSelf());
    harness->StepSeconds(0.2);
    EXPECT_TRUE(Finger()->activeSelf());

    // A swap: the blocker takes taps while the tiles glide; the win test waits for the glide's end.
    ASSERT_TRUE(Tap(TilePath(0)));
    ASSERT_TRUE(Tap(TilePath(8)));
    EXPECT_TRUE(game->top->activeSelf());
    EXPECT_FALSE(Selected(0));
    EXPECT_FALSE(Tap(TilePath(3)));  // the blocker is on top
    EXPECT_EQ(game->curSelected, -1);
    EXPECT_EQ(game->nums(), before);
    harness->StepSeconds(0.35);
    EXPECT_FALSE(game->top->activeSelf());
    std::vector<int> swapped = before;
    std::swap(swapped[0], swapped[8]);
    EXPECT_EQ(game->nums(), swapped);
    // The items changed places and names with their indices.
    EXPECT_EQ(Tile(0)->num, before[8]);
    EXPECT_EQ(Tile(0)->gameObject()->name(), "tile0");
    const auto corner = Board::TilePosition(0, 3, 330, 330);
    EXPECT_NEAR(Tile(0)->transform()->localPosition().x, corner.x, 0.5f);
    EXPECT_NEAR(Tile(0)->transform()->localPosition().y, corner.y, 0.5f);
    EXPECT_TRUE(wins.empty());
}

TEST_F(PuzzleWindowTest, TheIdleHintPointsAtAMisplacedTileAndThenAtItsHome) {
    Open(Type::Normal);
    PuzzleGame* game = Puzzle();
    // The wait began with the picture, 0.1 s before.
    harness->StepSeconds(5.8);
    EXPECT_FALSE(Finger()->activeSelf());
    harness->StepSeconds(0.2);
    const int first = Board::FirstMisplaced(game->nums());
    ASSERT_GE(first, 0);
    EXPECT_TRUE(game->isCtrlGuide);
    EXPECT_TRUE(FingerAt(first));
    // Tapping the tile the finger shows moves the finger to where that tile belongs, and nothing else.
    const int home = Tile(first)->num;
    ASSERT_TRUE(Tap(TilePath(first)));
    EXPECT_TRUE(FingerAt(home));
    EXPECT_EQ(game->curGuideIndex, home);
    // The tile stays selected; with a tile selected the next hint points at its home again.
    harness->StepSeconds(11);
    EXPECT_TRUE(FingerAt(home));
    ASSERT_TRUE(Tap(TilePath(home)));
    harness->StepSeconds(0.35);
    EXPECT_EQ(Tile(home)->num, home);
    EXPECT_FALSE(Finger()->activeSelf());
}

TEST_F(PuzzleWindowTest, AWinRaisesThePictureNumberAndLeavesTheFinger) {
    Open(Type::Easy);
    PuzzleGame* game = Puzzle();
    // Every picture of a series is solved once, in the series' order, then a new series starts.
    const std::vector<int> series = game->datas;
    std::vector<int> solved;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(game->turn, i + 1);
        Solve();
        ASSERT_EQ(wins.size(), static_cast<std::size_t>(i + 1));
        solved.push_back(wins.back());
        // The win window opens over the puzzle; the test lays out the next picture itself.
        PassWindow::inst()->Hide();
        game->ToNextTurn();
    }
    EXPECT_EQ(solved, series);
    EXPECT_EQ(game->turn, 1);
    EXPECT_EQ(game->datas.size(), 10u);

    // The hint finds nothing on a solved picture: no finger appears after the win.
    Solve();
    harness->StepSeconds(11);
    EXPECT_FALSE(Finger()->activeSelf());
    EXPECT_EQ(Board::FirstMisplaced(game->nums()), -1);
}

TEST_F(PuzzleWindowTest, TheSeriesEndRaisesOnOverAndDealsANewSeries) {
    Open(Type::Hard);
    PuzzleGame* game = Puzzle();
    int overs = 0;
    game->OnOver = [&] { ++overs; };
    for (int i = 0; i < 9; ++i) game->ToNextTurn();
    EXPECT_EQ(game->turn, 10);
    EXPECT_EQ(overs, 0);
    game->ToNextTurn();
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(game->turn, 1);
    EXPECT_EQ(game->nums().size(), 25u);
    EXPECT_TRUE(game->isPlaying);
}

}  // namespace
