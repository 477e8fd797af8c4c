/*
 * Advances the card index and the count of cards shown since the last request for an interstitial.
 */
#include "games/english/cards/CardBrowser.h"

void CardBrowser::Open(int idx, int count) {
    curIdx = idx;
    count_ = count;
    curCompletedTimes = 0;
}

CardBrowser::Shown CardBrowser::Step(int step) {
    Shown shown;
    if (count_ <= 0) return shown;
    curIdx += step;
    if (curIdx < 0) curIdx = count_ - 1;
    // With 5 cards, stepping right from 4 gives curIdx 5 and card 0.
    shown.card = curIdx % count_;
    if (++curCompletedTimes > showInterAdsTimes) {
        shown.askInterstitial = true;
        curCompletedTimes = 0;
    }
    return shown;
}
