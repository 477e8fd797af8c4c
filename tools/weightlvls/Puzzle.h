#pragma once
// A weight puzzle as the level file holds it, and the checks that make it a fair one: the balances can
// all be true at once, and whenever they are, the answer is strictly the heaviest thing.

#include <string>
#include <vector>

struct Balance {
    std::vector<int> left;
    std::vector<int> right;
    int weight = 0;  // 0 left heavier, 1 level, 2 right heavier
};

struct Puzzle {
    int answer = 0;
    std::vector<Balance> balances;
};

// The whole weights every thing may have while checking.
inline constexpr int kLightest = 1;
inline constexpr int kHeaviest = 12;

// The different things of the puzzle in order of first appearance.
std::vector<int> Things(const Puzzle& puzzle);
// Some assignment of weights fits every balance, and every assignment that fits makes the answer strictly
// heaviest.
bool HasOneHeaviest(const Puzzle& puzzle);
// The same over the given things, which may include some that are on no balance (and so weigh anything).
bool HasOneHeaviest(const Puzzle& puzzle, const std::vector<int>& things);
// The same puzzle up to the names of its things, the order of its balances and pans, and mirroring.
std::string CanonicalKey(const Puzzle& puzzle);
// One line of the level file.
std::string ToJson(const Puzzle& puzzle);
