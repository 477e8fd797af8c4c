#pragma once
// The number-pattern questions: a row of numbers that follow a rule, one of them left blank, and four
// numeric choices for the missing number.

#include <array>
#include <string>
#include <vector>

#include "core/utils/KvZone.h"
#include "games/math/common/CalGameQustionBaseMgr.h"

class FindQuesionMgr : public CalGameQustionBaseMgr {
public:
    enum class Rule { add, sub, mul, div, addadd, subsub, pow, powDown };

    // The ranges of one difficulty, both ends included; a rule the difficulty does not use has none.
    struct Ranges {
        KvZone addStart, addStep, subStep, addCount;
        KvZone mulA, mulB, mulCount;
        KvZone growA, growB, growC, growCount;
        KvZone powA, powP, powS, powB, powCount;
    };
    static const std::array<Ranges, 4> ranges;
    // Seconds of the per-answer countdown in Endless.
    static constexpr std::array<float, 4> askTimes{10, 15, 20, 25};

    void DoReset() override;
    void addNewQuesion() override;

    // The rule of a next question, drawn by the difficulty's chances.
    Rule DrawRule() const;
    // A row of the rule with its ranges drawn (start, step, count, then the rule's further ranges).
    std::vector<int> MakeRow(Rule rule) const;
    // "3,5,(  ),9,11".
    static std::string RowText(const std::vector<int>& numbers, int blank);

    // The rules: a, a + b, ... (n numbers); sub the same falling to a.
    static std::vector<int> add(int a, int b, int n);
    static std::vector<int> sub(int a, int b, int n);
    // 0, ab, 2ab, ... (n numbers); div the same falling to 0.
    static std::vector<int> mul(int a, int b, int n);
    static std::vector<int> div(int a, int b, int n);
    // a, then n - 1 steps c, c + b, c + 2b, ...; subsub the steps in reverse: c + (n - 2)b, ..., c.
    static std::vector<int> addadd(int a, int b, int n, int c);
    static std::vector<int> subsub(int a, int b, int n, int c);
    // a + s^p, a + (s + b)^p, ... (n numbers, integer powers); powDown the same falling to a + s^p.
    static std::vector<int> pow(int a, int p, int n, int s, int b);
    static std::vector<int> powDown(int a, int p, int n, int s, int b);

private:
    int row_ = 0;
};
