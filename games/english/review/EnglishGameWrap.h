#pragma once
// The English hub's glue to the daily review: when one is offered, the cards it asks (nine of the learned
// letters and words) and the reward once it is won. "Today" is the device's local date, as the hub's
// daily-task manager keeps it.

#include <vector>

#include "games/english/units/EnglishUnitData.h"

class EnglishGameWrap {
public:
    static constexpr int kCards = 9;
    static constexpr int kAnswers = 4;
    // Word ids ride the card pool above the letter ids.
    static constexpr int kWordOffset = 100;

    // At least nine items learned and the English daily task not completed today.
    static bool CanShowReview();
    // The review's cards: up to nine learned words and nine learned letters, shuffled together, the first
    // nine taken; a learned id whose row is gone is skipped (logged).
    static std::vector<EnglishUnitData::Ptr> BuildReviewCards();
    // Opens the review on BuildReviewCards with four answers and the daily task's reward.
    static void ShowReviewUI();
    // The daily task is done today and its reward joins the extra stars.
    static void SetComplectedDailyTask();
};
