#pragma once
// The daily review's rules, without the screen: the queue of cards still to answer (the one asked is always
// the first), the count of questions shown (every re-ask counts) and of right answers, and the draw of an
// answer row of distinct table positions. A wrong card goes to the end of the queue; after a right one the
// card leaves it, and the review is won once the last card was answered right.

#include <functional>
#include <vector>

class ReviewQueue {
public:
    static constexpr int kMonsters = 9;

    // Card indices, in asking order.
    std::vector<int> units;
    int rightCount = 0;
    // The question on screen, counting from 0; -1 before the first.
    int curAnswered = -1;

    void Start(std::vector<int> order);
    bool empty() const { return units.empty(); }
    // The card asked; -1 when none is left.
    int Current() const { return units.empty() ? -1 : units.front(); }
    // The next question begins.
    void NextQuestion() { ++curAnswered; }
    // Which of the monsters the question on screen shows.
    int MonsterIndex() const { return curAnswered < 0 ? 0 : curAnswered % kMonsters; }
    void Right() { ++rightCount; }
    // The card asked waits at the end of the queue.
    void Wrong();
    // After a right answer: true when it was the last card (the review is won, the queue stays); else the
    // card leaves the queue.
    bool Advance();

    // The right row's position first, then distinct positions drawn from 0 to poolCount - 1 until there are
    // `buttons` (or every row when the pool holds fewer). below(n) draws from 0 to n - 1.
    static std::vector<int> DrawAnswers(int rightPos, int poolCount, int buttons, const std::function<int(int)>& below);
};
