/*
 * Builds chains of signed numbers and turns them into questions whose answer is the chain's sum.
 * DoReset copies the difficulty's settings into the fields, and MakeChain draws from those.
 * MakeChain works in stages: signs, sizes, the sign of the result, and then for the easy
 * difficulties the order. addNewQuesion sums the finished chain, so flips and swaps are already
 * counted.
 */
#include "games/math/mulcal/MulCalGameQuesionMgr.h"

#include <cstdlib>
#include <numeric>
#include <utility>

#include "engine/base/Random.h"

const std::array<KvZone, 4> MulCalGameQuesionMgr::numberRandomsDouble{KvZone(1, 5), KvZone(2, 8), KvZone(4, 20),
                                                                      KvZone(8, 25)};
const std::array<KvZone, 4> MulCalGameQuesionMgr::countRandomsDouble{KvZone(2, 2), KvZone(2, 3), KvZone(2, 4),
                                                                     KvZone(3, 4)};

void MulCalGameQuesionMgr::DoReset() {
    ReturnDatasToPool();
    const auto row = static_cast<std::size_t>(HardIndex("MulCalGameQuesionMgr"));
    zoneN = numberRandomsDouble[row];
    zoneC = countRandomsDouble[row];
    hasFuShu = hasFuShus[row];
    addSubRate = addSubRates[row];
    answerCount = anwserCounts[row];
}

std::vector<int> MulCalGameQuesionMgr::MakeChain() const {
    const bool easy = hardType == CalGameHardType::VeryEasy || hardType == CalGameHardType::Easy;
    const int count = RandomIn(zoneC);
    std::vector<bool> plus(static_cast<std::size_t>(count));
    // On the easy difficulties the first number is plus without a draw. The other signs are drawn:
    // with a rate of 0.8, about one in five is plus.
    for (int i = 0; i < count; ++i)
        plus[static_cast<std::size_t>(i)] = (i == 0 && easy) || engine::Random::value() >= addSubRate;
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        const int n = RandomIn(zoneN);
        numbers.push_back(plus[static_cast<std::size_t>(i)] ? n : -n);
    }
    const int result = std::accumulate(numbers.begin(), numbers.end(), 0);
    // The result's sign follows the difficulty's chance; turning every sign over turns the result over.
    const bool wantNegative = engine::Random::value() < hasFuShu;
    // A result of 0 is left alone. For example 3-7 gives -4, and when a negative result is not
    // wanted it becomes -3+7 with result 4.
    if ((wantNegative && result > 0) || (!wantNegative && result < 0))
        for (int& n : numbers) n = -n;
    if (easy && !numbers.empty()) {
        // The chain starts with a number to take from, and its first step stays at 0 or more.
        if (numbers[0] < 0) {
            // The easy sum is 0 or more here, so a negative first number always has a later one to
            // trade with: -3+7 becomes 7-3.
            for (std::size_t i = 1; i < numbers.size(); ++i) {
                if (numbers[i] >= 0) {
                    std::swap(numbers[0], numbers[i]);
                    break;
                }
            }
        }
        // 2-5+4 dips to -3, so it becomes 2+4-5. This works because easy chains have at most three
        // numbers; with two, the first step is the result itself.
        if (numbers.size() >= 3 && numbers[0] + numbers[1] < 0) std::swap(numbers[1], numbers[2]);
    }
    return numbers;
}

std::string MulCalGameQuesionMgr::ChainText(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int n = numbers[i];
        if (i == 0) {
            text += std::to_string(n);
        } else {
            text += n < 0 ? '-' : '+';
            // The sign is already written, so only the size follows; the first number brings its
            // own minus.
            text += std::to_string(std::abs(n));
        }
    }
    return text;
}

void MulCalGameQuesionMgr::addNewQuesion() {
    CalGameDataPtr q = TakeData();
    const std::vector<int> numbers = MakeChain();
    const int result = std::accumulate(numbers.begin(), numbers.end(), 0);
    q->hard = hardType;
    q->askTitle = ChainText(numbers);
    q->answers = getAnswer(result, answerCount);
    q->rightIndex = IndexOf(q->answers, std::to_string(result));
    q->ext = result;
    ans.push_back(std::move(q));
}
