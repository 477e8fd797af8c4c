#pragma once
// Which card a flash-card window shows and when it asks for an interstitial. Steps of -1, 0 and +1 move
// the index; below the first card it wraps to the last, above the end it keeps growing and the card is the
// index modulo the count. Every card shown counts; the 4th, 8th... card since opening asks for one.

class CardBrowser {
public:
    // Cards shown before an interstitial is due.
    static constexpr int showInterAdsTimes = 3;

    struct Shown {
        int card = -1;  // the card to show; -1 when there are none
        bool askInterstitial = false;
    };

    int curIdx = 0;
    int curCompletedTimes = 0;

    // A new opening on card idx of count cards.
    void Open(int idx, int count);
    Shown Step(int step);
    int count() const { return count_; }

private:
    int count_ = 0;
};
