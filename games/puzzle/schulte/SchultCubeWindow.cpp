/*
 * Deals shuffled numbers onto two lists laid out alike and follows the taps through curNum. DoInit
 * binds the widgets and gives the driver SetLvl as its deal callback; SetDataAndShow stores hard
 * and starts the deal; SetLvl sizes both grids, resets the state and fills the lists, whose
 * display event runs DisplayTile. Taps on nums go to OnClickNumber until the last number hands
 * over to the win. isShowingWin blocks taps and close, and a successful deal clears it.
 */
#include "games/puzzle/schulte/SchultCubeWindow.h"

#include <numeric>

#include "core/audio/SoundManager.h"
#include "core/table/SchultCube.h"
#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "games/puzzle/common/PuzzleWindowKit.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "hub/widgets/UISeriableComponent.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/ListView.h"
#include "ui/widgets/CommonToggleBtn.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/widgets/GameStarListOG.h"

namespace {

const bool kRegistered = engine::RegisterComponent<SchultCubeWindow, Window>();

// side is taken from the layout row, not worked out from the tiles: 3 columns of 150 with 10
// between them span 3 x 150 + 2 x 10 = 470.
void SizeGrid(engine::GridLayoutGroup* grid, int cr, int side, int cell, int spacing) {
    if (!grid) return;
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(cr);
    grid->SetCellSize({static_cast<float>(cell), static_cast<float>(cell)});
    grid->SetSpacing({static_cast<float>(spacing), static_cast<float>(spacing)});
    if (auto* rt = dynamic_cast<engine::RectTransform*>(grid->transform()))
        rt->SetSizeDelta({static_cast<float>(side), static_cast<float>(side)});
}

}  // namespace

void SchultCubeWindow::DoInit() {
    cubes_ = ChildBinder::Get<ListView>(this, "game/cubes");
    nums_ = ChildBinder::Get<ListView>(this, "game/nums");
    err_ = ChildBinder::Get<engine::Text>(this, "game/err");
    topGo_ = ChildBinder::Get<engine::GameObject>(this, "topGo");
    countdown_.Bind(this, "game/topPar/slider");
    layout_ = ChildBinder::Get<UISeriableComponent>(this, "game");
    hideUsed_ = ChildBinder::Get<CommonToggleBtn>(this, "top/btnHideUsed");
    for (ListView* list : {cubes_.Get(), nums_.Get()}) {
        if (!list) continue;
        list->InitList();
        list->OnDisplayItemEvent.Add([this](ListItem* item, const std::any& datum) { DisplayTile(item, datum); });
    }
    if (ListView* list = cubes_.Get()) bgGrid = dynamic_cast<engine::GridLayoutGroup*>(list->grid.Get());
    // Taps are taken from nums alone; cubes gets the same numbers but no click handler.
    if (ListView* list = nums_.Get()) {
        numGrid = dynamic_cast<engine::GridLayoutGroup*>(list->grid.Get());
        list->OnClickEvent.Add([this](int i) { OnClickNumber(i); });
    }
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnCloseR"), [this] { close(); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnGuide"),
               [] { PlayRuleOgOgWindow::inst()->SetDataAndShow({4}); });
    driver.Init(this, countdown_.bar(), OtherGameType::SchultCube, true);
    driver.OnSetLvl = [this](int lvl) { SetLvl(lvl); };
}

void SchultCubeWindow::SetDataAndShow(int lvl) {
    // Stored before the deal starts, because SetLvl reads hard and ignores its argument.
    hard = lvl;
    PuzzleWindowKit::SlideInAndDeal(*this, driver, lvl);
    if (CommonToggleBtn* toggle = hideUsed_.Get()) {
        // The toggle holds the setting, so the flag is read from it at each show instead of
        // assumed off.
        isHideUsed = toggle->isOn();
        toggle->OnToggleChange = [this](bool on) { SetHideUsed(on); };
    }
}

void SchultCubeWindow::SetLvl(int) {
    // Drops a layout routine left from an earlier deal, which would otherwise disable the grids
    // while this deal is being laid out.
    StopAllRoutines();
    const auto& table = SchultCubeList::inst().list;
    const UISeriableComponent* layout = layout_.Get();
    // The range tests come first, so an index outside the table or the layout is never used to
    // read a row.
    const bool inTable = hard >= 0 && hard < static_cast<int>(table.size()) && table[hard];
    const bool inLayout = layout && hard >= 0 && hard < static_cast<int>(layout->datas.size()) &&
                          layout->datas[hard].argInts.size() >= kLayoutValues;
    if (!inTable || !inLayout) {
        engine::LogError("ERROR,数据错误");
        // Empty numbers clear both boards and also make OnClickNumber turn down every index.
        numbers.clear();
        if (ListView* list = nums_.Get()) list->SetData(numbers);
        if (ListView* list = cubes_.Get()) list->SetData(numbers);
        return;
    }
    const int cr = table[hard]->cr;
    const std::vector<int>& v = layout->datas[hard].argInts;
    // With cr 3, maxNum is 9 and numbers becomes 1 to 9 before the shuffle.
    maxNum = cr * cr;
    SizeGrid(numGrid.Get(), cr, v[0], v[1], v[2]);
    SizeGrid(bgGrid.Get(), cr, v[0], v[1], v[2]);
    // The cubes list is wider than its grid by the frame: a side of 600 gives 640.
    if (ListView* list = cubes_.Get()) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(list->transform()))
            rt->SetSizeDelta({static_cast<float>(v[0] + kFramePadding), static_cast<float>(v[0] + kFramePadding)});
    }
    // Must be set before the SetData calls below, since DisplayTile reads it for each tile.
    fontSize = v[3];
    const float seconds = static_cast<float>(v[4]);
    countdown_.Start(seconds);
    SetActive(topGo_.Get(), false);
    if (engine::Text* err = err_.Get()) err->gameObject()->SetActive(false);
    isShowingWin = false;
    curNum = 1;
    numbers.resize(maxNum);
    std::iota(numbers.begin(), numbers.end(), 1);
    UtilsCollections::getRandomFromArray(numbers);
    // The previous deal's routine left the grids disabled; they have to be on again to place the
    // new tiles.
    for (engine::GridLayoutGroup* grid : {numGrid.Get(), bgGrid.Get()})
        if (grid) grid->SetEnabled(true);
    if (ListView* list = nums_.Get()) list->SetData(numbers);
    if (ListView* list = cubes_.Get()) list->SetData(numbers);
    // Once the tiles are placed the grids are switched off, so a tile hidden later leaves a gap
    // and the others keep their places. An inactive window skips this and its grids stay enabled.
    if (gameObject()->activeInHierarchy()) {
        StartRoutine([this]() -> engine::Routine {
            co_await engine::NextFrame{};
            // Laid out now, in case no layout pass ran since the deal.
            for (engine::GridLayoutGroup* grid : {numGrid.Get(), bgGrid.Get()}) {
                if (!grid) continue;
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<engine::RectTransform*>(grid->transform()));
                grid->SetEnabled(false);
            }
        });
    }
}

void SchultCubeWindow::DisplayTile(ListItem* item, const std::any& datum) {
    const int* number = std::any_cast<int>(&datum);
    auto* txt = item ? item->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!txt || !number) return;
    txt->SetFontSize(fontSize);
    txt->SetText(std::to_string(*number));
    // Brings back a tile hidden as used in an earlier deal, should the list hand out the same item
    // again.
    item->gameObject()->SetActive(true);
}

// index is a place in numbers, not the number shown. With numbers {4, 1, ...} and curNum 1, a tap
// on index 0 only shows "1" in err, while index 1 plays the sound, clears the hint and moves
// curNum to 2.
void SchultCubeWindow::OnClickNumber(int index) {
    if (isShowingWin || index < 0 || index >= static_cast<int>(numbers.size())) return;
    engine::Text* err = err_.Get();
    if (numbers[index] != curNum) {
        if (err) {
            err->gameObject()->SetActive(true);
            err->SetText(std::to_string(curNum));
        }
        return;
    }
    SoundManager::inst()->PlaySe("se/right");
    if (err) err->gameObject()->SetActive(false);
    if (isHideUsed)
        if (ListView* list = nums_.Get())
            if (ListItem* item = list->GetListItem(index)) item->gameObject()->SetActive(false);
    // curNum stays at maxNum after the last tap; the win step takes over along with the flag that
    // blocks further input.
    if (curNum == maxNum) {
        PuzzleWindowKit::WinAfter(*this, driver, kWinDelay, isShowingWin);
        return;
    }
    ++curNum;
}

void SchultCubeWindow::SetHideUsed(bool on) {
    isHideUsed = on;
    FreshUsed();
}

// Applies the setting to tiles already tapped, so switching it mid-game works both ways: with
// curNum 4, tiles 1 to 3 are hidden or shown again.
void SchultCubeWindow::FreshUsed() {
    ListView* list = nums_.Get();
    if (!list) return;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] < curNum)
            if (ListItem* item = list->GetListItem(static_cast<int>(i))) item->gameObject()->SetActive(!isHideUsed);
}

void SchultCubeWindow::close() {
    // A win on its way must not be cut short by leaving.
    if (isShowingWin) return;
    driver.Close(3);
}

void SchultCubeWindow::DoHide() {
    // Hiding ends the window for good; its object is not kept for another show.
    engine::Destroy(gameObject());
}

void SchultCubeWindow::DoDestroy() {
    // The handler captures this, so it must not outlive the window.
    if (CommonToggleBtn* toggle = hideUsed_.Get()) toggle->OnToggleChange = nullptr;
    driver.DoDestroy();
}
