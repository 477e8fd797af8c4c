#pragma once
// The picture sudoku: a board of picture cells with a pad of picture tiles. The child drags a tile onto a
// cell; a right picture stays and flashes the row, column and box it completes, a wrong one shows with its
// error marks (and costs a life when the board has lives) until tapped away. A drag hint runs until the
// first correct drop ever. The countdown lights the stars; a solved board goes to the driver's result.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "games/puzzle/sudoku/SudokuGameData.h"
#include "games/puzzle/common/PuzzleCountdown.h"
#include "hub/driver/OtherGameDriver.h"
#include "ui/window/Window.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine
class CutDown2OG;
class GameInputItem;
class ListView;
class SudokuElementItem;
class ZinClickComponentOG;

class SudokuWindow : public Window {
    ENGINE_COMPONENT(SudokuWindow)

public:
    static constexpr const char* kFirstPlayKey = "sudoku_isFirstPlay2";
    static constexpr float kSettleSeconds = 0.2f;
    static constexpr float kTurnSettleSeconds = 2.0f;
    static constexpr float kFlashStep = 0.12f;
    static constexpr float kFlightSpeed = 800.0f;
    static constexpr int kMinSide = 3;
    static constexpr int kMaxSide = 6;
    // The rewarded-video type that adds lives; the hub sets it at start-up.
    static inline int RewardAdType = 1;

    static SudokuWindow* inst() { return Window::Inst<SudokuWindow>(); }

    OtherGameDriver driver;
    int hard = 0;
    std::shared_ptr<SudokuGameData> mySudokuShuJu;
    std::shared_ptr<Sudoku> sdk;
    std::vector<SudokuElementPtr> elements;
    engine::Ref<ListView> currentListView;
    engine::Ref<ListView> currentInputs;
    std::vector<std::string> groupContent;
    engine::Ref<GameInputItem> moveObj;
    bool isFirstPlay = false;
    float curGuideCd = 0;
    float playGuideCd = 2.5f;
    // Drop radius in screen pixels (the layout may set it).
    float dis = 120.0f;
    float minDis = 0;
    engine::ScreenOrientation prevOriention = engine::ScreenOrientation::LandscapeLeft;
    bool isInitPos = false;
    engine::Ref<CutDown2OG> updateComponent;

    void SetDataAndShow(int lvl, int hard);
    // Deals a board of the window's difficulty at level lvl.
    void SetLvl(int lvl);
    // Lives from a watched video of RewardAdType.
    void OnLookVideo(int type);

    // The cell item nearest the screen point within dis (the later of equally near ones), or null.
    SudokuElementItem* FindNearestCell(engine::Vector2 screenPos);
    // What a tile dropped at the screen point does.
    void DropTile(GameInputItem* tile, engine::Vector2 screenPos);
    // The tile back to its home slot in t / 800 x distance seconds (at once for 0).
    void ReturnPos(GameInputItem* tile, float t);
    // The home slot of a digit on the current pad, in world space.
    engine::Vector3 HomeOf(int digit) const;
    void OnClickCell(int index);
    GameInputItem* TileOf(int digit) const;
    SudokuElementItem* CellItem(int index) const;
    // The picture of a digit in this deal's group.
    std::shared_ptr<engine::Sprite> DigitPicture(int digit) const;
    bool IsShowingHint() const { return isFirstPlay; }

    void DoPauseKey() override;
    void Update() override;

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;
    void DoApplicationFocus() override;

private:
    struct Size {
        engine::Ref<engine::GameObject> board;
        engine::Ref<ListView> cells;
        engine::Ref<ListView> pad;
        engine::Ref<ListView> slots;
        engine::Ref<engine::GameObject> overlay;
    };

    void SettedSudoku(std::shared_ptr<SudokuGameData> data, int difficulty);
    void Settle();
    void ScheduleSettle(float seconds);
    void StartTimeCal();
    void OnTick();
    void freshHeart();
    void subHeart();
    void ShowGuide();
    void EndGuide();
    void OnSetSuccess(SudokuElement& cell);
    void OnSetFail(SudokuElement& cell, int digit);
    void FlashGroup();
    void WireTile(GameInputItem* tile);
    void FreshTitle();
    void OnLanguageChange(const std::any&);
    void StopFlight();
    const Size* CurrentSize() const;

    Size sizes_[kMaxSide - kMinSide + 1];
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::GameObject> heart_;
    engine::Ref<engine::Text> txtHeart_;
    engine::Ref<engine::GameObject> heartSub_;
    PuzzleCountdown countdown_;
    engine::Ref<engine::GameObject> topGo_;
    engine::Ref<engine::GameObject> numbersPanel_;
    engine::RoutineHandle settle_;
    int videoToken_ = 0;
    bool listening_ = false;
};
