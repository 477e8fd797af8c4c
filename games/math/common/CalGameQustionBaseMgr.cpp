/*
 * Builds a run's questions on demand and supplies the random draws that generators share. Reset
 * stores the settings and calls DoReset; GetAns then calls the derived addNewQuesion until the
 * wanted index exists, so later calls in the run find the same question. Questions taken through
 * TakeData are also kept in handedOut_, which is what ReturnDatasToPool gives back, whatever ans
 * holds by then.
 */
#include "games/math/common/CalGameQustionBaseMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/pools/ObjectPoolManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

int DigitCount(int value) {
    // Widened first, because the absolute value of the lowest int does not fit an int. Zero counts
    // as one digit.
    std::int64_t v = std::llabs(static_cast<std::int64_t>(value));
    int d = 1;
    while (v >= 10) {
        v /= 10;
        ++d;
    }
    return d;
}

// Candidates below the answer count only when above 0.
void AddAround(std::vector<std::string>& out, int rightAnswer, std::int64_t step) {
    const std::int64_t down = static_cast<std::int64_t>(rightAnswer) - step;
    const std::int64_t up = static_cast<std::int64_t>(rightAnswer) + step;
    if (down > 0) out.push_back(std::to_string(down));
    if (up <= std::numeric_limits<int>::max()) out.push_back(std::to_string(up));
}

}  // namespace

void CalGameQustionBaseMgr::Reset(CalGameModeType newMode, CalGameHardType hard) {
    mode = newMode;
    hardType = hard;
    ans.clear();
    // Runs last, since DoReset overrides may read mode and hardType.
    DoReset();
}

CalGameDataPtr CalGameQustionBaseMgr::GetAns(int index) {
    if (index < 0) {
        engine::LogError(engine::Concat("CalGameQustionBaseMgr: question ", index, " asked for"));
        return nullptr;
    }
    while (ans.size() <= static_cast<std::size_t>(index)) {
        const std::size_t before = ans.size();
        addNewQuesion();
        // A generator that appends nothing would otherwise keep this loop going for ever.
        if (ans.size() == before) {
            engine::LogError("CalGameQustionBaseMgr: the game made no question");
            return nullptr;
        }
    }
    return ans[static_cast<std::size_t>(index)];
}

void CalGameQustionBaseMgr::ClearDatas() {
    // The questions stay in handedOut_, so they can still be returned to the pool later.
    ans.clear();
}

void CalGameQustionBaseMgr::ReturnDatasToPool() {
    // NOTE: a returned question is handed out again as it is; one still listed in ans would then show up
    // twice in the run, so the list goes with them.
    ans.clear();
    auto& pool = ObjectPoolManager::inst();
    for (const auto& q : handedOut_) pool.ReturnPool(q);
    handedOut_.clear();
}

void CalGameQustionBaseMgr::DoReset() {
    ReturnDatasToPool();
}

CalGameDataPtr CalGameQustionBaseMgr::TakeData() {
    CalGameDataPtr q = ObjectPoolManager::inst().GetFromPool<CalGameData>();
    handedOut_.push_back(q);
    return q;
}

int CalGameQustionBaseMgr::HardIndex(std::string_view game) const {
    const int v = static_cast<int>(hardType);
    if (v >= 0 && v <= static_cast<int>(CalGameHardType::Hard)) return v;
    engine::LogError(engine::Concat(game, ": no settings for difficulty ", v, "; Hard is used"));
    return static_cast<int>(CalGameHardType::Hard);
}

// The digit count picks the spread. For 47, a draw below 60 gives the candidates 43 to 51 without
// 47; otherwise the steps 1, 2, 3, 10, 20 and 30 give 44 to 50 without 47, and 17, 27, 37, 57, 67
// and 77. The result is shorter than count when the candidates run out.
std::vector<std::string> CalGameQustionBaseMgr::getAnswer(int rightAnswer, int count) {
    ansTemp.clear();
    std::vector<std::string> result{std::to_string(rightAnswer)};
    const int d = DigitCount(rightAnswer);
    bool near = false;
    if (d == 1) {
        near = true;
    } else if (d <= 4) {
        static constexpr int kNearChance[] = {60, 30, 5};  // out of 100, for 2, 3 and 4 digits
        near = engine::Random::Range(0, 100) < kNearChance[d - 2];
    }
    if (near) {
        for (int i = 1; i <= 4; ++i) AddAround(ansTemp, rightAnswer, i);
    } else {
        // Integer powers: a single-precision power truncated can come out one short (10^p - 1).
        std::int64_t power = 1;
        for (int p = 0; p < d; ++p, power *= 10) {
            for (int k = 1; k <= 3; ++k) AddAround(ansTemp, rightAnswer, k * power);
        }
    }
    getRandomFromArray(ansTemp);
    const std::size_t wrong = static_cast<std::size_t>(std::max(count - 1, 0));
    for (std::size_t i = 0; i < wrong && i < ansTemp.size(); ++i) result.push_back(ansTemp[i]);
    getRandomFromArray(result);
    return result;
}

std::vector<std::string> CalGameQustionBaseMgr::getAnswerNear(int rightAnswer, int count, bool hasFuShu, bool hasZero) {
    std::vector<std::string> out;
    if (count <= 0) return out;
    // Both ends can be drawn: rightAnswer - count + 1 puts the answer last, rightAnswer puts it first.
    int start = engine::Random::Range(rightAnswer - count + 1, rightAnswer + 1);
    // Raising the start keeps a positive answer in the list: for 2 with four choices, a start of
    // -1 becomes 1 and gives 1 to 4.
    if (start <= 0 && !hasFuShu) start = hasZero ? 0 : 1;
    for (int i = 0; i < count; ++i) out.push_back(std::to_string(start + i));
    return out;
}

int CalGameQustionBaseMgr::IndexOf(const std::vector<std::string>& list, std::string_view text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == text) return static_cast<int>(i);
    return -1;
}

int CalGameQustionBaseMgr::RandomIn(const KvZone& zone) {
    return engine::Random::Range(zone.Min(), zone.Max() + 1);
}

int CalGameQustionBaseMgr::DrawByTotals(std::span<const float> totals) {
    if (totals.empty()) return 0;
    const float r = engine::Random::Range(0.0f, totals.back());
    // With totals 20, 50 and 100, a draw of 20 gives index 1, because the comparison is strict.
    for (std::size_t i = 0; i < totals.size(); ++i)
        if (totals[i] > r) return static_cast<int>(i);
    return static_cast<int>(totals.size()) - 1;
}
