#pragma once
// The rules that tell find the pairs and memory apart: their level rows, where the picture numbers come from,
// what a found pair does and the waits; and the deal both share. No scene here.

#include <string>
#include <vector>

struct KidPairsLevel {
    int pairs = 0;
    std::string list;  // the card list's path
    float seconds = 0;
};

struct KidPairsRules {
    std::vector<KidPairsLevel> levels;
    // Picture numbers are drawn from 1..this; 0 draws from the whole group.
    int numberCount = 0;
    // A found pair vanishes (find the pairs) or stays face up (memory).
    bool pairVanishes = false;
    float compareDelay = 0;
    float winDelay = 0;

    static const KidPairsRules& FindPairs();
    static const KidPairsRules& Memory();

    // The row index of a level; any level past the rows (or below 0) takes the last.
    int LevelRow(int lvl) const;
    // Picture numbers 1..available shuffled; card i shows number [i / 2] of them, so cards 2k and 2k + 1 match;
    // then the cards shuffled. Fewer numbers than pairs leave the deal short (logged).
    static std::vector<int> Deal(int pairs, int available);
};
