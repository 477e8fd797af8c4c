/*
 * Shows one row per seat record and turns the rows' state back into those same records, which are
 * what gets saved and handed out. SetDataAndShow stores the launcher's callbacks and options
 * before it starts the show, because DoShow loads the seats from chessKey and defaultPs. A head
 * tap goes from the row through OpenHeads to the avatar picker, and OnHeadChosen brings the answer
 * back to the row by its index. Start and hiding both run SaveRows first, so playerSets matches
 * the rows before it is used.
 */
#include "games/board/seats/ChessPlayerSelectWindow.h"

#include <algorithm>

#include "core/gameplay/ColorList.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "games/board/seats/ChessPlayerHeadSelectWindow.h"
#include "games/board/seats/ChessPlayerSetListItem.h"
#include "games/board/seats/ChessPlayerSetMgr.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"
#include "ui/message/MessageBoxManager.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessPlayerSelectWindow, AutoUnLoadOnDestroyWindow>();
}  // namespace

void ChessPlayerSelectWindow::DoInit() {
    top = ChildBinder::Get<engine::GameObject>(this, "topMenu/top");
    btn_se = ChildBinder::Get<engine::GameObject>(this, "topMenu/top/btn_se");
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnCloseR");
    listPlayer = ChildBinder::Get<ListView>(this, "players/listPlayer");
    btnStart = ChildBinder::Get<ZinClickComponentOG>(this, "btnStart");
    txtBtn = ChildBinder::Get<engine::Text>(this, "btnStart/mask/txtBtn");
    colors = ChildBinder::Get<ColorList>(this, "colors");
    // The tints are a static of the row class, so they must be in place before DoShow fills the
    // list and the rows look up their colours.
    if (ColorList* list = colors.Get()) ChessPlayerSetListItem::colors = list->colors;
    SetOnClick(btnCloseR.Get(), [this] { ClickClose(); });
    SetOnClick(btnStart.Get(), [this] { ClickStart(); });
    if (ListView* list = listPlayer.Get()) {
        // Subscribed before SetData is called, so the rows made for the data already report head
        // taps to this window.
        list->OnInitItemEvent.Add(this, [this](ListItem* item) {
            if (auto* row = dynamic_cast<ChessPlayerSetListItem*>(item))
                row->OnClickHead = [this](ChessPlayerSetListItem* r) { OpenHeads(r); };
        });
    }
}

void ChessPlayerSelectWindow::SetDataAndShow(std::function<void(const ChessPlayerSets&)> action,
                                             const std::string& _chessKey, const ChessPlayerSets& _defaultPs,
                                             const std::string& _txtBtn, std::function<void()> hideEvent,
                                             bool _hasRobotHard, int _minPlayer) {
    EnterFunc = std::move(action);
    CloseFunc = std::move(hideEvent);
    chessKey = _chessKey;
    defaultPs = _defaultPs;
    hasRobotHard = _hasRobotHard;
    minPlayer = _minPlayer;
    SetText(txtBtn.Get(), _txtBtn);
    ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void ChessPlayerSelectWindow::DoShow() {
    // SaveRows skips an empty key, so the default key stands in; games launched without a key
    // therefore share one saved list.
    if (chessKey.empty()) chessKey = ChessPlayerSetMgr::kDefaultKey;
    playerSets = ChessPlayerSetMgr::inst().GetPlayerSets(chessKey, defaultPs);
    if (ListView* list = listPlayer.Get()) list->SetData(playerSets);
}

void ChessPlayerSelectWindow::SaveRows() {
    if (chessKey.empty()) return;
    if (ListView* list = listPlayer.Get()) {
        // The rows write into the records playerSets points to, so the list needs no rebuilding
        // before it is saved.
        for (const auto& item : list->items)
            if (auto* row = dynamic_cast<ChessPlayerSetListItem*>(item.Get())) row->ReadBack();
    }
    ChessPlayerSetMgr::inst().SavePlayerSets(chessKey, playerSets);
}

// The rows are read back before the count, because isSelect is only current after that, and the
// choices stay saved even when the start is refused. With minPlayer 2 and one seat selected, 1 < 2
// shows the tip and EnterFunc is not called.
void ChessPlayerSelectWindow::ClickStart() {
    SaveRows();
    const auto selected =
        std::count_if(playerSets.begin(), playerSets.end(), [](const auto& seat) { return seat && seat->isSelect; });
    if (selected < minPlayer) {
        const std::string tip =
            UnlockDialog::Fill(LanguageManager::inst().GetTxt("玩家人数不能少于{0}"), {std::to_string(minPlayer)});
        MessageBoxManager::inst().ShowMessageTip(tip, kTipSeconds);
        return;
    }
    // Seats that are not selected are in the list too, so the receiver has to check isSelect
    // itself.
    if (EnterFunc) EnterFunc(playerSets);
}

void ChessPlayerSelectWindow::ClickClose() {
    // A CloseFunc takes the place of the slide-out, so leaving the window is then up to the
    // launcher.
    if (CloseFunc) {
        CloseFunc();
        return;
    }
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void ChessPlayerSelectWindow::DoPauseKey() {
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void ChessPlayerSelectWindow::DoHide() {
    // Typed names live only in the row widgets until they are read back, so this has to come
    // before the object is destroyed.
    SaveRows();
    engine::Destroy(gameObject());
}

void ChessPlayerSelectWindow::OpenHeads(ChessPlayerSetListItem* row) {
    ListView* list = listPlayer.Get();
    if (!row || !row->seat || !list) return;
    const int idx = list->GetItemIndex(row);
    // The picker answers later, when this window may be gone; the callback then finds the
    // reference empty and does nothing.
    engine::Ref<ChessPlayerSelectWindow> self(this);
    // The seat's canNotSetRobot is passed inverted, as the picker asks whether computers are
    // allowed.
    ChessPlayerHeadSelectWindow::inst()->SetDataAndShow(
        [self](const std::string& spName, int i, bool isRobot, int robotIdx) {
            if (ChessPlayerSelectWindow* w = self.Get()) w->OnHeadChosen(spName, i, isRobot, robotIdx);
        },
        row->seat->spName, idx, !row->seat->canNotSetRobot, hasRobotHard);
}

void ChessPlayerSelectWindow::OnHeadChosen(const std::string& spName, int idx, bool isRobot, int robotIdx) {
    ListView* list = listPlayer.Get();
    auto* row = list ? list->GetItem<ChessPlayerSetListItem>(idx) : nullptr;
    if (!row || !row->seat) {
        engine::LogError(engine::Concat("ChessPlayerSelectWindow: no seat row ", idx, " for the chosen head"));
        return;
    }
    // Fresh below repaints the name field and the switch from the seat, so a name typed but not
    // yet read back would be lost without this.
    row->KeepTyped();
    row->seat->spName = spName;
    row->seat->isRobot = isRobot;
    row->seat->robotIdx = robotIdx;
    row->Fresh(idx);
}
