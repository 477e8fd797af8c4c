#pragma once
// Deals one board of find the letter over a number of places: 3 to 5 copies of the target, then for each
// other place, with a chance of 1 - noElementRate, a letter of one of the d - 1 rows that follow the target
// in a fresh shuffle of the alphabet (d from 4 to 5), else a blank (""). Each letter shows its capital or
// its small form at random, copies of the target too; the entries are shuffled over the places, each with
// a colour drawn from the board's colours. Draws use engine::Random.
//
//   FindBoard board;  board.alphabet = rows;
//   FindBoard::Deal deal = board.DealBoard(target, places, colourCount);

#include <memory>
#include <string>
#include <vector>

#include "core/table/EnglishAlphabet.h"

class FindBoard {
public:
    struct Deal {
        int rightCountTotal = 0;
        // One per place; "" for a blank.
        std::vector<std::string> letters;
        // One per place: an index into the board's first useColorCount colours (0 when there are none).
        std::vector<int> colors;
    };

    // (from, to): a whole number from `from` to `to` - 1.
    struct IntRange {
        int from = 0;
        int to = 0;
        int Draw() const;
    };

    IntRange rightCount{3, 6};
    IntRange difference{4, 6};
    IntRange colorCount{4, 5};
    float noElementRate = 0.1f;
    // Every letter row; shuffled again for each board.
    std::vector<std::shared_ptr<EnglishAlphabet>> alphabet;

    // How many of `available` colours a board uses (at least one when any).
    int DrawColorCount(int available) const;
    // The board over `places` places with `colours` colours in use. More copies than places are cut to the
    // places (logged), so a board can always be completed.
    Deal DealBoard(const EnglishAlphabet& target, int places, int colours);
    // Whether a tapped text is the target, capital or small.
    static bool IsTarget(const EnglishAlphabet& target, const std::string& letter);
};
