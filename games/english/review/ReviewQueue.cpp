/*
 * Keeps the card being asked at the front of one vector: a wrong answer rotates it to the back, a
 * right one erases it, and the answer row is drawn by rejection.
 */
#include "games/english/review/ReviewQueue.h"

#include <algorithm>

void ReviewQueue::Start(std::vector<int> order) {
    units = std::move(order);
    rightCount = 0;
    curAnswered = -1;
}

void ReviewQueue::Wrong() {
    if (units.size() < 2) return;
    std::rotate(units.begin(), units.begin() + 1, units.end());
}

bool ReviewQueue::Advance() {
    if (units.size() < 2) return true;
    units.erase(units.begin());
    return false;
}

std::vector<int> ReviewQueue::DrawAnswers(int rightPos, int poolCount, int buttons,
                                          const std::function<int(int)>& below) {
    std::vector<int> out;
    if (buttons <= 0 || poolCount <= 0) return out;
    out.push_back(rightPos);
    // The cap lets the loop below end: 4 buttons over a pool of 3 rows stop at 3 distinct
    // positions.
    const int wanted = std::min(buttons, poolCount);
    while (static_cast<int>(out.size()) < wanted) {
        const int pos = below(poolCount);
        if (std::find(out.begin(), out.end(), pos) == out.end()) out.push_back(pos);
    }
    return out;
}
