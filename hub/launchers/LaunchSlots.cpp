/*
 * Maps a game type to the window and manager slots its launch depends on, each with its name and
 * whether it is filled; nothing is launched here. Small helpers add the entries that a family of
 * games has in common, and Missing reduces the list to the names of the unfilled ones. The lists
 * are kept by hand beside the launchers, so a launcher that starts calling another slot needs an
 * entry here too.
 */
#include "hub/launchers/LaunchSlots.h"

#include <initializer_list>

#include "hub/slots/HubSlots.h"

namespace {

using Slot = LaunchSlots::Slot;

// A template because the slots differ in type; it needs only name() and IsFilled(). The state is
// read at this moment, so a list made earlier does not notice a slot filled later. Slot::name is a
// view, so the text behind name() must outlive the list.
template <typename T>
Slot Entry(const T& slot) {
    return {slot.name(), slot.IsFilled()};
}

// The seat window comes first, then the game's own window, then the extras: SnakeChess gives seat
// window, board, map window.
std::vector<Slot> Seats(Slot game, std::initializer_list<Slot> more = {}) {
    std::vector<Slot> out{Entry(HubSlots::ChessPlayerSelectWindow::SetDataAndShow), game};
    out.insert(out.end(), more);
    return out;
}

// Puts the English group window in front, so each English game also depends on the window its
// group is opened from.
std::vector<Slot> English(std::initializer_list<Slot> slots) {
    std::vector<Slot> out{Entry(HubSlots::EnglishGameGroupWindow::SetDataAndShow)};
    out.insert(out.end(), slots);
    return out;
}

// Between the picker and the quiz window stand the two lookups that LauncherKit::PickedGroupWords
// makes, since an unfilled one would leave a pick without words.
std::vector<Slot> WordQuiz(Slot window) {
    return English({Entry(HubSlots::EnglishWordSelectWindow::SetDataAndShow),
                    Entry(HubSlots::EnglishWordMgr::GetGroupByIdx), Entry(HubSlots::EnglishWordMgr::GetGroupData),
                    Entry(HubSlots::EnglishGameMgr::GetStarTotal), window});
}

}  // namespace

std::vector<LaunchSlots::Slot> LaunchSlots::Of(OtherGameType type) {
    using T = OtherGameType;
    using H = HubSlots;
    switch (type) {
        case T::Memory:
            return {Entry(H::KidMemoryGameWindow::SetDataAndShow)};
        case T::Sudoku:
            return {Entry(H::SudokuWindow::SetDataAndShow)};
        case T::FindSame:
            return {Entry(H::KidFindGameEasyWindow::SetDataAndShow)};
        case T::Match:
            return {Entry(H::KidMatchWindow::SetDataAndShow)};
        case T::SchultCube:
            return {Entry(H::SchultCubeWindow::SetDataAndShow)};
        // These four share one window; CommonLvlLists::EnterGame tells it which game to run by
        // passing the type's number.
        case T::Weight:
        case T::Sort:
        case T::Cube:
        case T::Calculate:
            return {Entry(H::OtherGamePanel::SetDataAndShow)};
        case T::LinkLine:
            return {Entry(H::LinkNumberWindow::SetDataAndShow)};
        case T::DragLine:
            return {Entry(H::DragLineWindow::SetDataAndShow)};
        case T::AnimalChess:
            return Seats(Entry(H::AnimalChessWindow::SetDataAndShow), {Entry(H::DouShouQiMgr::gameType_world)});
        case T::SnakeChess:
            return Seats(Entry(H::SnakeChessWindow::SetDataAndShow), {Entry(H::ChessMapSelectWindow::SetDataAndShow)});
        // The map window is listed although a launch with a single map skips it, so this game
        // counts as ready only when both paths can open.
        case T::FlyChess:
            return Seats(Entry(H::LudoChessWindow::SetDataAndShow), {Entry(H::ChessMapSelectWindow::SetDataAndShow)});
        case T::SharpChess:
            return Seats(Entry(H::SharpChessWindow::SetDataAndShow));
        case T::LearnUnit:
        case T::WriteUnit:
            return English({Entry(H::AlphabetSelectWindow::SetDataAndShow)});
        case T::ListenUnit:
            return English(
                {Entry(H::EnglishGameMgr::GetStarTotal), Entry(H::AlphabetSelectGroupWindow::SetDataAndShow)});
        case T::FindUnit:
            return English(
                {Entry(H::AlphabetSelectWindow::SetDataAndShow), Entry(H::ElementFindWindow::SetDataAndShow)});
        case T::LearnWord:
            return English({Entry(H::EnglishWordSelectWindow::SetDataAndShow)});
        case T::ListenWord:
            return WordQuiz(Entry(H::EnglishListenWindow::SetDataAndShow));
        case T::PicWordGame:
            return WordQuiz(Entry(H::EnglishPicGuestWindow::SetDataAndShow));
        case T::GuestWord:
            return WordQuiz(Entry(H::EnglishWordGuestWindow::SetDataAndShow));
        // GetGroupByIdx is not needed here: the launcher asks for a fixed word group instead of
        // one picked by index.
        case T::WriteNumber:
            return English({Entry(H::EnglishWordMgr::GetGroupData), Entry(H::NumberSelectWindow::SetDataAndShow),
                            Entry(H::OGUnitDrawWindow::SetDataAndShow)});
        // Covers the panels' callbacks as well as Jump. SetQuesions and the game window are
        // reached only after two panels, so a gap there would show up late in the launch.
        case T::YouDoIGuest:
            return {Entry(H::EnglishWordMgr::classiesGroup),
                    Entry(H::GuestGameMgr::GetPlayerSets),
                    Entry(H::SetPlayerDatasNoSex::SetPlayers),
                    Entry(H::SetPlayerDatasNoSex::datas),
                    Entry(H::SetPlayerPartyGamePanel::SetDataAndShow),
                    Entry(H::InfoPartyGamePanel::SetDataAndShow),
                    Entry(H::GuestGameMgr::playTimes),
                    Entry(H::GuestGameMgr::SetQuesions),
                    Entry(H::YouDoIGuestWindow::SetDataAndShow)};
        case T::DollCatcher:
            return {Entry(H::CatchDollWindow::SetDataAndShow)};
        // An empty list would make Missing return nothing, which reads as ready to launch; one
        // unfilled entry prevents that.
        default:
            // Number patterns, the board game and the word game open nothing.
            return {{kNoLauncher, false}};
    }
}

// An empty result means that the launch has all it needs. The list is made anew on each call, so
// the answer follows slots filled since the last one.
std::vector<std::string_view> LaunchSlots::Missing(OtherGameType type) {
    std::vector<std::string_view> out;
    for (const Slot& slot : Of(type))
        if (!slot.filled) out.push_back(slot.name);
    return out;
}
