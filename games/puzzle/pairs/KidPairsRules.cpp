/*
 * Holds the two fixed rule sets of the pair games and the deal that turns a pair count into
 * shuffled, matching picture numbers. The window picks a row with LevelRow and passes that row's
 * pair count to Deal.
 */
#include "games/puzzle/pairs/KidPairsRules.h"

#include <algorithm>

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"

const KidPairsRules& KidPairsRules::FindPairs() {
    static const KidPairsRules rules{{{3, "games/list2_3", 60},
                                      {6, "games/list3_4", 80},
                                      {10, "games/list4_5", 120},
                                      {15, "games/list5_6", 180}},
                                     15,
                                     true,
                                     0.0f,
                                     0.1f};
    return rules;
}

const KidPairsRules& KidPairsRules::Memory() {
    static const KidPairsRules rules{
        {{3, "games/list2_3", 60}, {6, "games/list3_4", 120}, {10, "games/list4_5", 300}}, 0, false, 0.3f, 0.4f};
    return rules;
}

int KidPairsRules::LevelRow(int lvl) const {
    // With four rows last is 3, so level 2 keeps row 2, while levels 7 and -1 both give row 3.
    const int last = static_cast<int>(levels.size()) - 1;
    return lvl < 0 || lvl > last ? last : lvl;
}

std::vector<int> KidPairsRules::Deal(int pairs, int available) {
    std::vector<int> numbers;
    for (int k = 1; k <= available; ++k) numbers.push_back(k);
    UtilsCollections::getRandomFromArray(numbers);
    if (available < pairs) engine::LogError("KidPairsRules: " + std::to_string(pairs) + " pairs from " +
                                            std::to_string(available) + " pictures");
    std::vector<int> cards;
    const int dealt = std::min(pairs, available);
    // Three pairs from numbers shuffled to 5, 2, 9 push 5 5 2 2 9 9; with only two numbers
    // available, four cards come out.
    for (int i = 0; i < 2 * dealt; ++i) cards.push_back(numbers[static_cast<std::size_t>(i / 2)]);
    UtilsCollections::getRandomFromArray(cards);
    return cards;
}
