#pragma once
// The weight questions: a puzzle of a level band chosen by the difficulty's chances, its balances randomly
// mirrored, and its things as the choices. The balances are the level store's own records, mirrored in
// place; mirroring keeps what a puzzle means.

#include <array>
#include <vector>

#include "games/math/common/CalGameQustionBaseMgr.h"
#include "games/math/weight/WeightLvlMgr.h"

class WeightQuesionMgr : public CalGameQustionBaseMgr {
public:
    using WeightType = ::WeightType;
    // The question's content (CalGameData::ext).
    using Balances = std::vector<BalanceDataPtr>;

    struct BandChance {
        int band = 0;
        float chance = 0;
    };
    // Per difficulty, VeryEasy to Hard: the bands it may use and their chances.
    static const std::array<std::vector<BandChance>, 4> bandChances;
    // Seconds of the per-answer countdown in Endless.
    static constexpr std::array<float, 4> askTimes{10, 15, 20, 25};

    // Reads the level file (again).
    static void Init(int pictureCount = WeightLvlMgr::kIconCount);

    void DoReset() override;
    void addNewQuesion() override;

    // The band of a next question, drawn by the difficulty's chances.
    int DrawBand() const;
    // The things of the balances, each once: left then right pan of each balance in order.
    static std::vector<int> CollectIds(const Balances& balances);
    // Swaps the pans; the heavier side turns with them.
    static void Mirror(BalanceData& balance);

private:
    int row_ = 0;
    bool loggedNoPuzzle_ = false;
};
