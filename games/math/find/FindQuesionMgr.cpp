/*
 * Builds number-row questions from one row of the ranges table, which DoReset picks by difficulty.
 * addNewQuesion draws a rule, lets MakeRow draw that rule's numbers, blanks one position and
 * stores the question with its choices in ans. DoReset has to run before questions are added for a
 * new difficulty, because row_ steers both the choice of rule and the table row. The rule builders
 * are static and draw nothing themselves, so the same arguments give the same row.
 */
#include "games/math/find/FindQuesionMgr.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/base/Random.h"

namespace {

// The ranges a difficulty does not use.
const KvZone kNone(0, 0);

// Stays in whole numbers, so powers are exact; a power of 0 gives 1. The largest case the table
// allows is a base of 4 + 5 * 4 = 24 to the power 3, which is 13824.
int IntPow(int base, int power) {
    int out = 1;
    for (int i = 0; i < power; ++i) out *= base;
    return out;
}

// Takes its own copy, so the caller's row keeps its order.
std::vector<int> Reversed(std::vector<int> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

}  // namespace

// add/sub start, add step, sub step, add/sub count; mul a, b, count; addadd/subsub a, b, c, count;
// pow a, p, s, b, count.
const std::array<FindQuesionMgr::Ranges, 4> FindQuesionMgr::ranges{{
    {KvZone(1, 6), KvZone(1, 3), KvZone(1, 3), KvZone(5, 6), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
     kNone, kNone, kNone, kNone},
    {KvZone(1, 8), KvZone(3, 8), KvZone(3, 8), KvZone(4, 5), KvZone(1, 4), KvZone(2, 3), KvZone(5, 6), KvZone(0, 5),
     KvZone(1, 5), KvZone(1, 5), KvZone(4, 6), kNone, kNone, kNone, kNone, kNone},
    {KvZone(8, 15), KvZone(3, 8), KvZone(6, 12), KvZone(4, 5), KvZone(4, 8), KvZone(3, 7), KvZone(5, 5), KvZone(3, 8),
     KvZone(3, 8), KvZone(3, 7), KvZone(5, 6), KvZone(0, 0), KvZone(2, 2), KvZone(1, 5), KvZone(1, 3), KvZone(5, 6)},
    {KvZone(12, 20), KvZone(6, 11), KvZone(8, 16), KvZone(4, 5), KvZone(7, 11), KvZone(5, 12), KvZone(5, 5),
     KvZone(7, 12), KvZone(6, 11), KvZone(6, 11), KvZone(5, 6), KvZone(0, 8), KvZone(2, 3), KvZone(1, 4), KvZone(1, 4),
     KvZone(5, 6)},
}};

// row_ later indexes the four table rows without a check, so HardIndex must return 0 to 3.
void FindQuesionMgr::DoReset() {
    ReturnDatasToPool();
    row_ = HardIndex("FindQuesionMgr");
    answerCount = 4;
}

// The drawn index is cast straight to Rule, so the totals must stay in enum order. Two entries
// limit the first row to add and sub, six stop before pow, and eight reach every rule. A rule must
// not get a chance in a row where its ranges are kNone.
FindQuesionMgr::Rule FindQuesionMgr::DrawRule() const {
    static constexpr std::array<float, 2> kVeryEasy{0.5f, 1.0f};
    static constexpr std::array<float, 6> kEasy{0.2f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    static constexpr std::array<float, 8> kHarder{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    std::span<const float> totals = row_ == 0   ? std::span<const float>(kVeryEasy)
                                    : row_ == 1 ? std::span<const float>(kEasy)
                                                : std::span<const float>(kHarder);
    return static_cast<Rule>(DrawByTotals(totals));
}

std::vector<int> FindQuesionMgr::MakeRow(Rule rule) const {
    const Ranges& r = ranges[static_cast<std::size_t>(row_)];
    switch (rule) {
        case Rule::add: {
            const int a = RandomIn(r.addStart), b = RandomIn(r.addStep), n = RandomIn(r.addCount);
            return add(a, b, n);
        }
        case Rule::sub: {
            // The row is built rising and then reversed, so addStart is where a falling row ends,
            // not where it begins.
            const int a = RandomIn(r.addStart), b = RandomIn(r.subStep), n = RandomIn(r.addCount);
            return sub(a, b, n);
        }
        case Rule::mul:
        case Rule::div: {
            const int a = RandomIn(r.mulA), b = RandomIn(r.mulB), n = RandomIn(r.mulCount);
            return rule == Rule::mul ? mul(a, b, n) : div(a, b, n);
        }
        case Rule::addadd:
        case Rule::subsub: {
            // growCount is drawn before growC to match the builders' parameter order a, b, n, c;
            // the table stores these two the other way round.
            const int a = RandomIn(r.growA), b = RandomIn(r.growB), n = RandomIn(r.growCount), c = RandomIn(r.growC);
            return rule == Rule::addadd ? addadd(a, b, n, c) : subsub(a, b, n, c);
        }
        case Rule::pow:
        case Rule::powDown: {
            const int a = RandomIn(r.powA), p = RandomIn(r.powP), n = RandomIn(r.powCount), s = RandomIn(r.powS),
                      b = RandomIn(r.powB);
            return rule == Rule::pow ? pow(a, p, n, s, b) : powDown(a, p, n, s, b);
        }
    }
    // Reached only with a value outside the enum; addNewQuesion copes with the empty row.
    return {};
}

// A blank outside the row hides nothing, and an empty row gives empty text.
std::string FindQuesionMgr::RowText(const std::vector<int>& numbers, int blank) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        text += static_cast<int>(i) == blank ? "(  )" : std::to_string(numbers[i]);
    }
    return text;
}

void FindQuesionMgr::addNewQuesion() {
    CalGameDataPtr q = TakeData();
    const std::vector<int> numbers = MakeRow(DrawRule());
    const int blank = engine::Random::Range(0, static_cast<int>(numbers.size()));
    // An empty row has no element to read, so the missing number falls back to 0.
    const int missing = numbers.empty() ? 0 : numbers[static_cast<std::size_t>(blank)];
    q->hard = hardType;
    q->askTitle = RowText(numbers, blank);
    q->answers = getAnswer(missing, answerCount);
    // The choices are texts, so the right one is looked up by its decimal form; getAnswer has to
    // write numbers the way std::to_string does.
    q->rightIndex = IndexOf(q->answers, std::to_string(missing));
    q->ext = missing;
    ans.push_back(std::move(q));
}

std::vector<int> FindQuesionMgr::add(int a, int b, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(a + i * b);
    return out;
}

std::vector<int> FindQuesionMgr::sub(int a, int b, int n) {
    return Reversed(add(a, b, n));
}

// An add row that starts at 0 with step a * b: 2, 3 and 5 numbers give 0,6,12,18,24.
std::vector<int> FindQuesionMgr::mul(int a, int b, int n) {
    return add(0, a * b, n);
}

std::vector<int> FindQuesionMgr::div(int a, int b, int n) {
    return Reversed(mul(a, b, n));
}

// Each number builds on the one before it. With a = 2, b = 3, n = 5, c = 4 the steps are 4, 7, 10,
// 13 and the row is 2,6,13,23,36.
std::vector<int> FindQuesionMgr::addadd(int a, int b, int n, int c) {
    std::vector<int> out;
    if (n <= 0) return out;
    out.push_back(a);
    for (int i = 0; i < n - 1; ++i) out.push_back(out.back() + c + i * b);
    return out;
}

// The row still rises, but its steps shrink. The same a = 2, b = 3, n = 5, c = 4 takes the steps
// 13, 10, 7, 4 and gives 2,15,25,32,36, ending where addadd ends.
std::vector<int> FindQuesionMgr::subsub(int a, int b, int n, int c) {
    std::vector<int> out;
    if (n <= 0) return out;
    out.push_back(a);
    for (int i = n - 2; i >= 0; --i) out.push_back(out.back() + c + i * b);
    return out;
}

// The base grows by b while the power stays fixed: a = 1, p = 2, n = 5, s = 2, b = 3 uses the
// bases 2, 5, 8, 11, 14 and gives 5,26,65,122,197.
std::vector<int> FindQuesionMgr::pow(int a, int p, int n, int s, int b) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(a + IntPow(s + i * b, p));
    return out;
}

std::vector<int> FindQuesionMgr::powDown(int a, int p, int n, int s, int b) {
    return Reversed(pow(a, p, n, s, b));
}
