#pragma once
// The mixed addition and subtraction questions: a chain of two to four numbers joined by + and -, such as
// 7+3-5, and four numeric choices. The easy difficulties keep every result and the first step of the
// chain at 0 or more; the harder ones make a share of the results negative.

#include <array>
#include <string>
#include <vector>

#include "core/utils/KvZone.h"
#include "games/math/common/CalGameQustionBaseMgr.h"

class MulCalGameQuesionMgr : public CalGameQustionBaseMgr {
public:
    // Per difficulty, VeryEasy to Hard.
    static const std::array<KvZone, 4> numberRandomsDouble;  // the size of each number
    static const std::array<KvZone, 4> countRandomsDouble;   // how many numbers
    // The chance that a non-zero result is negative.
    static constexpr std::array<float, 4> hasFuShus{0, 0, 0.2f, 0.5f};
    // A sign is plus when a uniform draw from 0 to 1 is at least this.
    static constexpr std::array<float, 4> addSubRates{0.8f, 0.7f, 0.6f, 0.5f};
    static constexpr std::array<int, 4> anwserCounts{4, 4, 4, 4};
    // Seconds of the per-answer countdown in Endless.
    static constexpr std::array<float, 4> askTimes{10, 15, 20, 25};

    KvZone zoneN{numberRandomsDouble[0]};
    KvZone zoneC{countRandomsDouble[0]};
    float hasFuShu = 0;
    float addSubRate = 0.8f;

    void DoReset() override;
    void addNewQuesion() override;

    // A new chain: the signed numbers (a minus sign is a negative number) in order.
    std::vector<int> MakeChain() const;
    // "7+3-5", "-12+8-20".
    static std::string ChainText(const std::vector<int>& numbers);
};
