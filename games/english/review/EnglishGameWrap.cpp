/*
 * Connects the learned letters and words to the review window and the daily task. BuildReviewCards
 * mixes both kinds in one pool of ints, then turns the drawn entries back into table rows.
 * ShowReviewUI passes the cards on, and SetComplectedDailyTask pays the reward after the win.
 */
#include "games/english/review/EnglishGameWrap.h"

#include <algorithm>

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/review/EnglishReviewWindow.h"
#include "hub/catalogue/OtherGameDailyTaskMgr.h"

namespace {
constexpr auto kTask = OtherGameDailyTaskType::EnglishGame;

// Takes ids by value, so the learned list itself is not reordered. A list shorter than count comes
// back whole.
std::vector<int> FirstOfShuffled(std::vector<int> ids, int count) {
    UtilsCollections::getRandomFromArray(ids);
    if (static_cast<int>(ids.size()) > count) ids.resize(static_cast<std::size_t>(count));
    return ids;
}
}  // namespace

bool EnglishGameWrap::CanShowReview() {
    return EnglishLearnStateMgr::inst().GetLearnedCount() >= EnglishLearnStateMgr::ReviveCountMin &&
           !OtherGameDailyTaskMgr::inst().IsComplected(kTask);
}

std::vector<EnglishUnitData::Ptr> EnglishGameWrap::BuildReviewCards() {
    const auto& learned = EnglishLearnStateMgr::inst();
    std::vector<int> pool;
    // The offset marks the kind: word 7 becomes 107 while letter 7 stays 7. This holds only while
    // letter ids stay below kWordOffset.
    for (int id : FirstOfShuffled(learned.words, kCards)) pool.push_back(id + kWordOffset);
    for (int id : FirstOfShuffled(learned.alphabets, kCards)) pool.push_back(id);
    UtilsCollections::getRandomFromArray(pool);

    auto& mgr = EnglishGameMgr::inst();
    std::vector<EnglishUnitData::Ptr> cards;
    for (int entry : pool) {
        // The pool can hold 18 entries for 9 cards, so an entry without a row is replaced by a
        // later one.
        if (static_cast<int>(cards.size()) >= kCards) break;
        if (entry >= kWordOffset) {
            if (auto word = mgr.GetWord(entry - kWordOffset)) {
                cards.push_back(EnglishUnitData::FromEnglishWord(*word, EnglishGameType::NONE, 0));
                continue;
            }
        } else if (auto letter = mgr.GetAlphabet(entry)) {
            auto card = EnglishUnitData::FromEnglishAlphabet(*letter, EnglishGameType::NONE, "", 0);
            // Marks the card as a letter; EnglishReviewWindow::FillAnswers reads it to choose the
            // answer table.
            card->extObj = true;
            cards.push_back(std::move(card));
            continue;
        }
        // Reached only when the row was not found, since both branches above continue on success.
        engine::LogError(engine::Concat("EnglishGameWrap: learned ", entry >= kWordOffset ? "word " : "letter ",
                                        entry >= kWordOffset ? entry - kWordOffset : entry,
                                        " has no row; left out of the review"));
    }
    return cards;
}

void EnglishGameWrap::ShowReviewUI() {
    auto task = OtherGameDailyTaskMgr::inst().GetTaskTableData(kTask);
    auto cards = BuildReviewCards();
    if (cards.empty()) {
        engine::LogError("EnglishGameWrap: no review cards; the review stays closed");
        return;
    }
    EnglishReviewWindow::inst()->SetDataAndShow(std::move(cards), kAnswers, task ? task->rewardCount : 0);
}

void EnglishGameWrap::SetComplectedDailyTask() {
    auto& tasks = OtherGameDailyTaskMgr::inst();
    tasks.SetComplected(kTask);
    if (auto task = tasks.GetTaskTableData(kTask)) EnglishGameMgr::inst().AddExtStar(task->rewardCount, true);
}
