#pragma once
// The home screen's picture tile-swap puzzle (the "games" object of the puzzle window). A series is ten
// pictures in random order; each is cut into curCount x curCount tiles shown shuffled. The child taps a
// tile and then another: the two glide into each other's cells under the input blocker `top`, and the
// picture is solved when every tile is home, which raises OnSuccess with the picture number. After 6 s
// (10 s after a tap) of nothing the hint finger points at a misplaced tile, and at its home once that tile
// is selected. The window calls SetCount, Play, ToNextTurn and Exit; after the tenth picture ToNextTurn
// starts a new series. Pictures are the sprites "<cells per side>/<picture number>".

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "hub/puzzle/PuzzleBoard.h"
#include "hub/studygame/BStudyGameBase.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class CoroutinesManager;
class ZinListItem;
class ZinListView;

class PuzzleGame : public BStudyGameBase {
    ENGINE_COMPONENT(PuzzleGame)

public:
    using GameType = PuzzleBoard::GameType;

    static constexpr float kFirstHintSeconds = 6.0f;
    static constexpr float kHintSeconds = 10.0f;

    GameType gameType = GameType::Easy;
    int curCount = 3;
    int width = 330;
    int height = 330;
    std::vector<int> g2;
    // This series' pictures; the current one is datas[turn - 1].
    std::vector<int> datas;
    // List index of the selected tile, -1 for none.
    int curSelected = -1;
    // Set in the layout.
    engine::Ref<ZinListView> list;
    engine::Ref<engine::Image> originImg;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> clickFinger;
    engine::Ref<CoroutinesManager> cmgr;
    // The two items of the current hint.
    std::vector<engine::Ref<ZinListItem>> gItems;
    bool isCtrlGuide = false;
    int curGuideIndex = -1;
    engine::Event<int> OnSuccess;

    void SetCount(GameType type);
    void Play() override;

    // The sprite path of a picture: "<count>/<number>".
    static std::string PicturePath(int count, int number);
    // The picture shown now (datas[turn - 1]); 0 before the first.
    int currentPicture() const;
    // The tile numbers in list order.
    std::vector<int> nums() const;

protected:
    void DoInit() override;
    void DoNextTurn() override;
    void DoTurnToMax() override;

private:
    void InitItem(ZinListItem* item);
    void LayoutItem(ZinListItem* item, int tile);
    void OnClickItem(ZinListItem* item);
    void sweep(ZinListItem* selected, ZinListItem* tapped);
    void OnSwapEnd(int a, int b);
    bool checkWin();
    void waitToPlayGuideKowned(float sec);
    void findGuidesKowned();
    void findGuides();
    void showGuide1();
    void showGuide2(ZinListItem* item);
    void hideGuide();
    void SetSelected(ZinListItem* item, bool selected);

    std::shared_ptr<engine::Sprite> picture_;
};
