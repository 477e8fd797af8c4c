/*
 * Fills the hub's slots with lambdas that log their arguments as text, keep the callbacks they are
 * given and answer queries from public fields. A test constructs it before running the code that
 * calls the slots, drives that code by invoking the stored callbacks, and reads the log through
 * Take. Answers are looked up when the slot is called, so a test may change the data fields after
 * construction. The lambdas hold a raw pointer to this object, so it has to stay alive and in
 * place while its slots are filled; the destructor empties them again.
 */
#pragma once
// Recording doubles for the slots of the hub's start-up, rewards and launchers: each call is noted as text
// ("LinkNumberWindow 3"), the callbacks handed over are kept so a test can answer them as the game or
// service would, and the data slots answer from the fields below. Empties every slot it filled when it goes.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hub/slots/HubSlots.h"

// Keep one instance alive at a time: the destructor empties the slots themselves, whoever filled
// them last, so the first of two instances to go would cut off the other.
class StartSlots {
public:
    // In call order. Bools appear as 0 or 1 and enum values as their numbers, so expected strings
    // in tests must be written that way.
    std::vector<std::string> calls;

    // Services.
    std::vector<std::function<void(int)>> videoListeners;
    // Grows with each registration, unlike the single-callback fields next to it, where a later
    // registration replaces the earlier one.
    std::vector<std::function<void(const std::string&)>> videoRequestListeners;
    // Stays empty until the code under test registers; calling it before that throws
    // std::bad_function_call.
    std::function<void(const std::string&)> onBuySuccess;
    std::function<void(int, int)> onBuy;
    std::vector<std::function<void(int, const std::string&)>> onBuyByMoney;
    std::function<void(const std::string&)> shopOnShow;
    // Filled by the test. An id that is not in the map is answered with null.
    std::map<int, std::shared_ptr<ShopGoods>> goods;
    bool noAds = false;
    // Kept apart because each comes from its own slot, so a test can answer the chess and the doll
    // request independently.
    HubSlots::NeedUnlockSkin chessSkinUnlock, dollSkinUnlock;

    // Games: what the windows were handed.
    std::function<void(const ChessPlayerSets&)> seatStart;
    ChessPlayerSets seatDefaults;
    // Shares the map objects with the caller, since only the pointers are copied.
    std::vector<std::shared_ptr<OtherGameMaps>> mapsShown;
    std::function<void(int)> mapChosen;
    // Three windows write here, so call it before the next of them is opened or the earlier
    // callback is lost.
    std::function<void(int)> pick;  // the last letter, word-group or number pick callback
    std::vector<EnglishLetterGroup> letterGroups;
    // Overwritten by the number window, the word guessing window and both quiz windows; the log
    // tells which of them came last.
    HubSlots::Words words;  // the last word list handed to a window
    std::function<void()> drawDone;
    std::function<void()> teamsStart;
    std::function<void(bool, int)> turnsStart;
    GuestGamePlayerDatas teamsShown;
    GuestGameAnswerDatas deck;

    // Data the slots answer.
    int gameTypeWorld = 0;
    // Given for whatever game type and numbers are asked about.
    int starTotal = 7;
    std::vector<EnglishGroupWords> wordGroups;  // the English group list, by index
    GuestGamePlayerDatas savedTeams;            // what GetPlayerSets finds saved (empty: the defaults)
    // Written by SetPlayers and read back through datas. It is separate from savedTeams, so teams
    // stored here do not come back from GetPlayerSets.
    GuestGamePlayerDatas teamStore;
    // Thirteen entries; handed on whole to InfoPartyGamePanel, they show as 13 in its log line.
    std::vector<int> playTimes = {30, 60, 90, 120, 150, 180, 210, 240, 300, 360, 420, 480, 600};

    StartSlots() {
        using H = HubSlots;
        // The token is the list size after the push, so the first listener gets 1 and 0 is never a
        // valid token.
        Fill(H::AdsWrap::OnLookVideoAdd, [this](std::function<void(int)> fn) {
            videoListeners.push_back(std::move(fn));
            return static_cast<int>(videoListeners.size());
        });
        // Blanks the entry instead of erasing it, because a token is an index plus one. With three
        // listeners, removing token 2 clears index 1 and token 3 still finds index 2; erasing
        // would shift it. Tokens out of range are ignored.
        Fill(H::AdsWrap::OnLookVideoRemove, [this](int token) {
            if (token > 0 && token <= static_cast<int>(videoListeners.size())) videoListeners[token - 1] = {};
        });
        Fill(H::AdsWrap::OnClickShowVideo,
             [this](std::function<void(const std::string&)> fn) { videoRequestListeners.push_back(std::move(fn)); });
        Fill(H::AdsWrap::isNoAds, [this] { return noAds; });
        Fill(H::AdsWrap::SetIsNoAds, [this](bool v) {
            noAds = v;
            Note("AdsWrap.isNoAds " + std::to_string(v));
        });
        Fill(H::PurchaseWrap::OnBuySuccess,
             [this](std::function<void(const std::string&)> fn) { onBuySuccess = std::move(fn); });
        Fill(H::ShopGoodsMgr::Init, [this] { Note("ShopGoodsMgr::Init"); });
        // Looks up with find, as operator[] would insert an empty entry for each unknown id.
        Fill(H::ShopGoodsMgr::GetGoods, [this](int id) {
            auto it = goods.find(id);
            return it == goods.end() ? nullptr : it->second;
        });
        Fill(H::ShopGoodsMgr::OnBuy, [this](std::function<void(int, int)> fn) { onBuy = std::move(fn); });
        Fill(H::ShopGoodsMgr::OnBuyByMoney,
             [this](std::function<void(int, const std::string&)> fn) { onBuyByMoney.push_back(std::move(fn)); });
        Fill(H::ShopWindow::OnShowEvent,
             [this](std::function<void(const std::string&)> fn) { shopOnShow = std::move(fn); });
        Fill(H::ShopWindow::freshListData,
             [this](bool all) { Note("ShopWindow::freshListData " + std::to_string(all)); });
        Fill(H::GiftMgr::SetData, [this](const std::string& s) { Note("GiftMgr::SetData " + s); });
        Fill(H::EnglishGameMgr::Init, [this] { Note("EnglishGameMgr::Init"); });
        Fill(H::EnglishGameMgr::GetStarTotal, [this](OtherGameType, int, int) { return starTotal; });
        Fill(H::SudokuWindow::RewardAdType, [this](int t) { Note("SudokuWindow.RewardAdType " + std::to_string(t)); });
        Fill(H::ChessSkinSelectComponent::OnNeedUnlockSkin,
             [this](H::NeedUnlockSkin fn) { chessSkinUnlock = std::move(fn); });
        Fill(H::DollHeadSelectWindow::OnNeedUnlockSkin,
             [this](H::NeedUnlockSkin fn) { dollSkinUnlock = std::move(fn); });

        // Keeps the start callback and the seats. The hide callback is only noted as present or
        // "-", so a test cannot invoke it later.
        Fill(H::ChessPlayerSelectWindow::SetDataAndShow,
             [this](std::function<void(const ChessPlayerSets&)> start, const std::string& key,
                    const ChessPlayerSets& seats, const std::string& text, std::function<void()> hide, bool robotHard,
                    int minPlayer) {
                 seatStart = std::move(start);
                 seatDefaults = seats;
                 Note("ChessPlayerSelectWindow " + key + " " + text + " " + (hide ? "hide" : "-") + " " +
                      std::to_string(robotHard) + " " + std::to_string(minPlayer));
             });
        Fill(H::AnimalChessWindow::SetDataAndShow, [this](const ChessPlayerSets& seats, bool playType, int gt) {
            Note("AnimalChessWindow " + std::to_string(seats.size()) + " " + std::to_string(playType) + " " +
                 std::to_string(gt));
        });
        Fill(H::DouShouQiMgr::gameType_world, [this] { return gameTypeWorld; });
        Fill(H::ChessMapSelectWindow::SetDataAndShow,
             [this](int idx, const std::vector<std::shared_ptr<OtherGameMaps>>& maps, std::function<void(int)> chosen) {
                 mapsShown = maps;
                 mapChosen = std::move(chosen);
                 Note("ChessMapSelectWindow " + std::to_string(idx) + " " + std::to_string(maps.size()));
             });
        Fill(H::LudoChessWindow::SetDataAndShow, [this](const ChessPlayerSets& seats, int road) {
            Note("LudoChessWindow " + std::to_string(seats.size()) + " " + std::to_string(road));
        });
        Fill(H::SnakeChessWindow::SetDataAndShow, [this](const ChessPlayerSets& seats, int road) {
            Note("SnakeChessWindow " + std::to_string(seats.size()) + " " + std::to_string(road));
        });
        Fill(H::SharpChessWindow::SetDataAndShow,
             [this](const ChessPlayerSets& seats) { Note("SharpChessWindow " + std::to_string(seats.size())); });

        Fill(H::EnglishWordMgr::classiesGroup, [this] { return wordGroups; });
        // The row carries only the two type numbers, not the words. An index below zero or past
        // the end gives null, and the check comes before the casts, which would turn a negative
        // index into a huge one.
        Fill(H::EnglishWordMgr::GetGroupByIdx, [this](int idx) -> std::shared_ptr<EnglishWordsGroup> {
            if (idx < 0 || idx >= static_cast<int>(wordGroups.size())) return nullptr;
            auto row = std::make_shared<EnglishWordsGroup>();
            row->type = wordGroups[static_cast<std::size_t>(idx)].type;
            row->small_type = wordGroups[static_cast<std::size_t>(idx)].small_type;
            return row;
        });
        // A group with an empty word list counts as absent, and the search goes on to a later
        // group of the same pair. The result is a copy, so changes to it do not reach wordGroups.
        Fill(H::EnglishWordMgr::GetGroupData, [this](int type, int small) -> std::shared_ptr<EnglishGroupWords> {
            for (const auto& g : wordGroups)
                if (g.type == type && g.small_type == small && !g.list.empty())
                    return std::make_shared<EnglishGroupWords>(g);
            return nullptr;
        });
        Fill(H::EnglishGameGroupWindow::SetDataAndShow, [this](const std::vector<std::shared_ptr<OtherGame>>& games) {
            Note("EnglishGameGroupWindow " + std::to_string(games.size()));
        });
        // The note comes before the move: testing fn after it has been moved from could log " -"
        // for a callback that was given.
        Fill(H::AlphabetSelectWindow::SetDataAndShow, [this](OtherGameType type, std::function<void(int)> fn) {
            Note("AlphabetSelectWindow " + Num(type) + (fn ? " pick" : " -"));
            pick = std::move(fn);
        });
        Fill(H::AlphabetSelectGroupWindow::SetDataAndShow,
             [this](OtherGameType type, const std::vector<EnglishLetterGroup>& groups) {
                 letterGroups = groups;
                 Note("AlphabetSelectGroupWindow " + Num(type) + " " + std::to_string(groups.size()));
             });
        Fill(H::ElementFindWindow::SetDataAndShow, [this](std::shared_ptr<EnglishAlphabet> letter) {
            Note("ElementFindWindow " + (letter ? letter->name : std::string("null")));
        });
        Fill(H::EnglishListenWindow::SetDataAndShow, Quiz("EnglishListenWindow"));
        Fill(H::EnglishPicGuestWindow::SetDataAndShow, Quiz("EnglishPicGuestWindow"));
        // Written out here because this slot lacks the final answers argument that the handler
        // from Quiz takes.
        Fill(H::EnglishWordGuestWindow::SetDataAndShow, [this](OtherGameType type, const H::Words& list, int unitStars,
                                                               int group, int group2, bool one, int stars) {
            words = list;
            Note("EnglishWordGuestWindow " + Num(type) + " " + std::to_string(list.size()) + " " +
                 std::to_string(unitStars) + " " + std::to_string(group) + " " + std::to_string(group2) + " " +
                 std::to_string(one) + " " + std::to_string(stars));
        });
        // Only the pick callback is kept; onSet just leaves " set" or " -" in the log.
        Fill(H::EnglishWordSelectWindow::SetDataAndShow,
             [this](OtherGameType type, std::function<void(int)> fn, std::function<void()> onSet) {
                 Note("EnglishWordSelectWindow " + Num(type) + (fn ? " pick" : " -") + (onSet ? " set" : " -"));
                 pick = std::move(fn);
             });
        Fill(H::NumberSelectWindow::SetDataAndShow,
             [this](OtherGameType type, const H::Words& list, int unitStars, std::function<void(int)> fn) {
                 words = list;
                 pick = std::move(fn);
                 Note("NumberSelectWindow " + Num(type) + " " + std::to_string(list.size()) + " " +
                      std::to_string(unitStars));
             });
        // The brackets make an empty path visible: two empty paths end the line with "[][]".
        Fill(H::OGUnitDrawWindow::SetDataAndShow,
             [this](OtherGameType type, std::shared_ptr<EnglishWords> word, int canGetStar, int drawTimes,
                    const std::string& icon, std::function<void()> done, const std::string& pathW,
                    const std::string& path) {
                 drawDone = std::move(done);
                 Note("OGUnitDrawWindow " + Num(type) + " " + (word ? word->word : std::string("null")) + " " +
                      std::to_string(canGetStar) + " " + std::to_string(drawTimes) + " " + icon + " [" + pathW + "][" +
                      path + "]");
             });

        // These seven slots take a single int and share one type, which the braced list of
        // pointers needs; a slot with another signature cannot join it.
        for (auto* slot : {&H::KidMemoryGameWindow::SetDataAndShow, &H::KidFindGameEasyWindow::SetDataAndShow,
                           &H::KidMatchWindow::SetDataAndShow, &H::SchultCubeWindow::SetDataAndShow,
                           &H::DragLineWindow::SetDataAndShow, &H::LinkNumberWindow::SetDataAndShow,
                           &H::CatchDollWindow::SetDataAndShow}) {
            // Cuts the slot's name at the first "::", so "LinkNumberWindow::SetDataAndShow" logs
            // as "LinkNumberWindow". The lambda takes its own copy, as this string ends with the
            // loop pass.
            const std::string name(slot->name().substr(0, slot->name().find("::")));
            Fill(*slot, [this, name](int v) { Note(name + " " + std::to_string(v)); });
        }
        Fill(H::SudokuWindow::SetDataAndShow,
             [this](int lvl, int hard) { Note("SudokuWindow " + std::to_string(lvl) + " " + std::to_string(hard)); });
        Fill(H::OtherGamePanel::SetDataAndShow, [this](int game, int mode, int hard, bool banner) {
            Note("OtherGamePanel " + std::to_string(game) + " " + std::to_string(mode) + " " + std::to_string(hard) +
                 " " + std::to_string(banner));
        });

        // Logs the page only if there is exactly one: {2} gives 2, while {} and {1, 2} both give
        // -1.
        Fill(H::SetPlayerPartyGamePanel::SetDataAndShow,
             [this](std::function<void()> start, const std::string& key, const std::vector<int>& pages) {
                 teamsStart = std::move(start);
                 Note("SetPlayerPartyGamePanel " + key + " " + std::to_string(pages.size() == 1 ? pages[0] : -1));
             });
        // The teams are kept whole in teamsShown, while the seconds are only counted, so a test
        // sees how many choices were offered but not which.
        Fill(H::InfoPartyGamePanel::SetDataAndShow,
             [this](std::function<void(bool, int)> start, const GuestGamePlayerDatas& teams,
                    const std::vector<int>& secs, int idx, bool hasTime, bool hasOrder) {
                 turnsStart = std::move(start);
                 teamsShown = teams;
                 Note("InfoPartyGamePanel " + std::to_string(teams.size()) + " " + std::to_string(secs.size()) + " " +
                      std::to_string(idx) + " " + std::to_string(hasTime) + " " + std::to_string(hasOrder));
             });
        Fill(H::YouDoIGuestWindow::SetDataAndShow,
             [this](const GuestGamePlayerDatas& teams, int sec, bool random, bool reset) {
                 Note("YouDoIGuestWindow " + std::to_string(teams.size()) + " " + std::to_string(sec) + " " +
                      std::to_string(random) + " " + std::to_string(reset));
             });
        Fill(H::SetPlayerDatasNoSex::SetPlayers, [this](const GuestGamePlayerDatas& teams, const std::string& key) {
            teamStore = teams;
            Note("SetPlayerDatasNoSex::SetPlayers " + std::to_string(teams.size()) + " " + key);
        });
        Fill(H::SetPlayerDatasNoSex::datas, [this] { return teamStore; });
        // Logs the size of the defaults even when savedTeams is what gets returned.
        Fill(H::GuestGameMgr::GetPlayerSets, [this](const std::string& key, const GuestGamePlayerDatas& defaults) {
            Note("GuestGameMgr::GetPlayerSets " + key + " " + std::to_string(defaults.size()));
            return savedTeams.empty() ? defaults : savedTeams;
        });
        Fill(H::GuestGameMgr::SetQuesions, [this](const GuestGameAnswerDatas& cards) {
            deck = cards;
            Note("GuestGameMgr::SetQuesions " + std::to_string(cards.size()));
        });
        Fill(H::GuestGameMgr::playTimes, [this] { return playTimes; });
    }
    // Without this the slots would keep lambdas pointing at a destroyed object, and the next test
    // to call one would use freed memory.
    ~StartSlots() {
        for (auto& empty : emptiers_) empty();
    }
    // A copy's emptiers would clear the slots the original still serves, while the lambdas would
    // go on writing to the original. Deleting the copy operations also leaves the class without
    // moves.
    StartSlots(const StartSlots&) = delete;
    StartSlots& operator=(const StartSlots&) = delete;

    // A rewarded video watched to its reward, as the facade raises it.
    void Video(int type) {
        // Runs over a copy, since a listener may add or remove listeners and so change the vector
        // during the loop. A listener removed by an earlier one in the same run is therefore still
        // called. Entries blanked by removal are skipped.
        auto listeners = videoListeners;
        for (auto& l : listeners)
            if (l) l(type);
    }
    // The calls so far, which are then forgotten.
    std::vector<std::string> Take() {
        // The swap leaves the log empty, so each Take returns just what happened since the one
        // before.
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
    void Note(std::string call) { calls.push_back(std::move(call)); }

private:
    // Fills a slot and records how to empty it, so a slot filled through here needs no line in the
    // destructor. The emptier holds a reference, so the slot must outlive this object.
    template <typename Slot, typename F>
    void Fill(Slot& slot, F fn) {
        slot.Fill(std::move(fn));
        emptiers_.push_back([&slot] { slot.Fill({}); });
    }
    static std::string Num(OtherGameType type) { return std::to_string(static_cast<int>(type)); }
    // Builds the handler for the two quiz windows, which differ only in the name that opens their
    // log line. The name is captured by value because the parameter is gone once this returns.
    std::function<void(OtherGameType, const HubSlots::Words&, int, int, int, bool, int, int)> Quiz(std::string name) {
        return [this, name](OtherGameType type, const HubSlots::Words& list, int unitStars, int group, int group2,
                            bool one, int stars, int answers) {
            words = list;
            Note(name + " " + Num(type) + " " + std::to_string(list.size()) + " " + std::to_string(unitStars) + " " +
                 std::to_string(group) + " " + std::to_string(group2) + " " + std::to_string(one) + " " +
                 std::to_string(stars) + " " + std::to_string(answers));
        };
    }

    // One entry per Fill call, run in the order of filling.
    std::vector<std::function<void()>> emptiers_;
};
