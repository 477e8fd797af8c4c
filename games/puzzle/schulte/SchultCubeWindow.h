#pragma once
// The Schulte grid: cr x cr tiles show 1 .. cr x cr in random places and the child taps them in order. The
// table row gives cr; the layout's row of the same index gives the board's side, cell size, spacing, font size
// and seconds. The countdown lights the stars and never ends the game; the ninth (last) tap wins.

#include <vector>

#include "engine/scene/Ref.h"
#include "games/puzzle/common/PuzzleCountdown.h"
#include "hub/driver/OtherGameDriver.h"
#include "ui/window/Window.h"

namespace engine {
class GridLayoutGroup;
class Text;
}  // namespace engine
class CommonToggleBtn;
class ListView;
class ListItem;
class UISeriableComponent;

class SchultCubeWindow : public Window {
    ENGINE_COMPONENT(SchultCubeWindow)

public:
    static constexpr float kWinDelay = 0.1f;
    // argInts: side, cell, spacing, font, seconds.
    static constexpr int kLayoutValues = 5;
    static constexpr int kFramePadding = 40;

    static SchultCubeWindow* inst() { return Window::Inst<SchultCubeWindow>(); }

    OtherGameDriver driver;
    int hard = 0;
    int curNum = 1;
    int maxNum = 0;
    bool isHideUsed = false;
    bool isShowingWin = false;
    int fontSize = 0;
    engine::Ref<engine::GridLayoutGroup> bgGrid;
    engine::Ref<engine::GridLayoutGroup> numGrid;
    // The numbers in tile order.
    std::vector<int> numbers;

    void SetDataAndShow(int lvl);
    void SetLvl(int lvl);
    void OnClickNumber(int index);
    void SetHideUsed(bool on);
    void close();
    void DoPauseKey() override { close(); }

protected:
    void DoInit() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void DisplayTile(ListItem* item, const std::any& datum);
    void FreshUsed();

    engine::Ref<ListView> cubes_;
    engine::Ref<ListView> nums_;
    engine::Ref<engine::Text> err_;
    engine::Ref<engine::GameObject> topGo_;
    PuzzleCountdown countdown_;
    engine::Ref<UISeriableComponent> layout_;
    engine::Ref<CommonToggleBtn> hideUsed_;
};
