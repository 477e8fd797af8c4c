/*
 * Lets the user choose a person's or a robot's head for a seat and reports the choice when the
 * panel closes. SetDataAndShow stores the request and DoShow fills both lists from the head names.
 * A row click goes through Pick, which only updates the stored choice and the marks. ClickClose
 * then hands the choice to closeEvent and plays the pop tween backwards, and the end of that tween
 * hides the window, which destroys it.
 */
#include "games/board/seats/ChessPlayerHeadSelectWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "hub/cards/IconSelectListItem.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListView.h"
#include "ui/tween/UtilsTween.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessPlayerHeadSelectWindow, AutoUnLoadOnDestroyWindow>();

using HeadType = ChessHeadMgr::HeadType;

// Rows and names are matched by position, so names must be in the order the list was filled in. A
// row beyond the names is unmarked.
void MarkRows(ZinListView* list, const std::vector<std::string>& names, const std::string& current) {
    if (!list) return;
    for (std::size_t i = 0; i < list->items.size(); ++i)
        if (auto* row = dynamic_cast<IconSelectListItem*>(list->items[i].Get()))
            row->SetSelected(i < names.size() && names[i] == current);
}
}  // namespace

void ChessPlayerHeadSelectWindow::DoInit() {
    tw = ChildBinder::Get<ZinTweenScale>(this, "tw");
    listPlayer = ChildBinder::Get<ZinListView>(this, "tw/bg/listPlayer");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "tw/bg/btnClose");
    bg2 = ChildBinder::Get<engine::GameObject>(this, "tw/bg2");
    listRobot = ChildBinder::Get<ZinListView>(this, "tw/bg2/listRobot");
    hardGo = ChildBinder::Get<engine::GameObject>(this, "tw/bg2/hardGo");
    SetOnClick(btnClose.Get(), [this] { ClickClose(); });
    if (ZinListView* list = listPlayer.Get()) {
        list->OnItemClick = [this](ZinListItem* item) {
            // A click gives only a row index, which personNames_ turns back into a name; the
            // bounds check drops a row that has none.
            if (item && item->index >= 0 && static_cast<std::size_t>(item->index) < personNames_.size())
                Pick(personNames_[static_cast<std::size_t>(item->index)], false, 0);
        };
    }
    if (ZinListView* list = listRobot.Get()) {
        list->OnItemClick = [this](ZinListItem* item) {
            // For a robot the row index is also the level, so the third row gives level 2, the
            // same number GetRobotIndex returns for that name.
            if (item && item->index >= 0 && static_cast<std::size_t>(item->index) < robotNames_.size())
                Pick(robotNames_[static_cast<std::size_t>(item->index)], true, item->index);
        };
    }
}

void ChessPlayerHeadSelectWindow::SetDataAndShow(CloseEvent _closeEvent, const std::string& _spName, int _idx,
                                                 bool _hasRobot, bool _hasHardGo) {
    closeEvent = std::move(_closeEvent);
    spName = _spName;
    idx = _idx;
    hasRobot = _hasRobot;
    hasHardGo = _hasHardGo;
    // The head's name alone decides the kind of seat: the third robot name gives isRobot with
    // robotIdx 2, while a person's head gives -1, kept as not a robot with robotIdx 0.
    const int level = ChessHeadMgr::inst().GetRobotIndex(spName);
    isRobot = level >= 0;
    robotIdx = isRobot ? level : 0;
    Show();
}

void ChessPlayerHeadSelectWindow::DoShow() {
    closing_ = false;
    if (ZinTweenScale* pop = tw.Get()) {
        // Clears any finish handler left by a close; otherwise the end of the opening tween would
        // hide the window.
        UtilsTween::SetTweenFinishEvent(pop, {});
        pop->isRever = false;
        pop->Play();
    }
    ChessHeadMgr& heads = ChessHeadMgr::inst();
    personNames_ = heads.GetHeadNames(HeadType::Child);
    // Parents follow the children in one list, so with six children the first parent is row 6.
    for (const auto& name : heads.GetHeadNames(HeadType::Parent)) personNames_.push_back(name);
    robotNames_ = heads.GetHeadNames(HeadType::Robot);
    std::vector<std::shared_ptr<engine::Sprite>> people;
    // A head without a sprite is still added as null, so that row i keeps matching
    // personNames_[i].
    for (const auto& name : personNames_) people.push_back(heads.GetHead(name));
    std::vector<std::shared_ptr<engine::Sprite>> robots;
    for (const auto& name : robotNames_) robots.push_back(heads.GetHead(name));
    if (ZinListView* list = listPlayer.Get()) list->SetData(people);
    if (ZinListView* list = listRobot.Get()) list->SetData(robots);
    SetActive(bg2.Get(), hasRobot);
    SetActive(hardGo.Get(), hasHardGo);
    FreshMarks();
}

void ChessPlayerHeadSelectWindow::Pick(const std::string& name, bool robot, int level) {
    spName = name;
    isRobot = robot;
    robotIdx = level;
    FreshMarks();
}

void ChessPlayerHeadSelectWindow::FreshMarks() {
    // Both lists are redrawn because a pick in one must clear the mark in the other.
    MarkRows(listPlayer.Get(), personNames_, spName);
    MarkRows(listRobot.Get(), robotNames_, spName);
}

void ChessPlayerHeadSelectWindow::ClickClose() {
    // A second click during the closing tween would deliver the choice twice.
    if (closing_) return;
    closing_ = true;
    ZinTweenScale* pop = tw.Get();
    if (pop) {
        // The tween ends later, when the window may already be gone, so the handler checks a Ref
        // instead of capturing this.
        engine::Ref<ChessPlayerHeadSelectWindow> self(this);
        UtilsTween::SetTweenFinishEvent(pop, [self](ZinTweenBase* tween) {
            UtilsTween::SetTweenFinishEvent(tween, {});
            if (ChessPlayerHeadSelectWindow* w = self.Get()) w->Hide();
        });
        pop->isRever = true;
        pop->Play();
    }
    // Delivered at once, while the panel pops out.
    if (closeEvent) closeEvent(spName, idx, isRobot, robotIdx);
    // With no tween there is no finish handler to hide the window. This stays after the delivery,
    // since hiding sets off the destruction of the object whose members are being passed.
    if (!pop) Hide();
}

void ChessPlayerHeadSelectWindow::DoHide() {
    engine::Destroy(gameObject());
}
