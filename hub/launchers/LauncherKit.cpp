/*
 * Holds the steps that several launchers repeat, and keeps no state between calls. A launcher
 * typically calls Enter, opens a seat window or a picker, and lets that window's callback carry
 * on, for word games by way of PickedGroupWords.
 */
#include "hub/launchers/LauncherKit.h"

#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "hub/slots/HubSlots.h"
#include "hub/wrap/OtherGameWrap.h"

void LauncherKit::Enter(OtherGameType type) {
    if (OtherGameWrap::OnEnterGameWindow) OtherGameWrap::OnEnterGameWindow(type);
}

// Makes a new object on each call, so changes to the seats of one launch cannot reach the defaults
// of the next.
std::shared_ptr<ChessPlayerSet> LauncherKit::Seat(bool isSelect, bool isRobot, int robotIdx, std::string_view spName,
                                                  bool canNotSetRobot, bool mustSelect) {
    auto seat = std::make_shared<ChessPlayerSet>();
    seat->isSelect = isSelect;
    seat->isRobot = isRobot;
    seat->robotIdx = robotIdx;
    seat->spName = spName;
    seat->canNotSetRobot = canNotSetRobot;
    seat->mustSelect = mustSelect;
    return seat;
}

// The button text is looked up here, so it is in the language current when the window opens.
void LauncherKit::OpenSeatWindow(std::string_view chessKey, const ChessPlayerSets& defaults, std::string_view textKey,
                                 int minPlayer, std::function<void(const ChessPlayerSets&)> onStart) {
    HubSlots::ChessPlayerSelectWindow::SetDataAndShow(std::move(onStart), std::string(chessKey), defaults,
                                                      LanguageManager::inst().GetTxt(textKey), {}, false, minPlayer);
}

std::shared_ptr<EnglishGroupWords> LauncherKit::PickedGroupWords(int idx) {
    auto group = HubSlots::EnglishWordMgr::GetGroupByIdx(idx);
    if (!group) {
        engine::LogError(engine::Concat("LauncherKit: no English word group at index ", idx));
        return nullptr;
    }
    // The entry found by index supplies only the key pair; the words come from this second lookup.
    // A listed group can therefore still end in null.
    auto words = HubSlots::EnglishWordMgr::GetGroupData(group->type, group->small_type);
    if (!words) {
        engine::LogError(engine::Concat("error,没有该组数据，type=", group->type, ",small_type=", group->small_type));
        return nullptr;
    }
    return words;
}
