#pragma once
// The sorting questions: three to five different numbers (whole, with negatives, or fractions of a fixed
// table), listed ascending, the order in which the balloons must be popped. Whole numbers come from the
// object pool and go back with the questions; fractions are the table's own records.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "games/math/common/CalGameQustionBaseMgr.h"
#include "games/math/sort/FenShu.h"

class SortQuesionMgr : public CalGameQustionBaseMgr {
public:
    // The question's content (CalGameData::ext), ascending.
    using Numbers = std::vector<FenShuPtr>;
    enum class Kind { Whole, WithNegatives, Fractions };

    // The 28 fractions between 0 and 1, ascending; one table for the whole process.
    static const std::vector<FenShuPtr>& FenShuTable();

    void DoReset() override;
    void ReturnDatasToPool() override;
    void addNewQuesion() override;

    // The kind of numbers of a next question, drawn by the difficulty's chances.
    Kind DrawKind() const;

    // Swaps each of the first min(count, 6) entries with one drawn from it to the end of the list: fresh
    // first entries without shuffling the whole list. Hides the base's whole shuffle on purpose.
    template <typename T>
    static std::vector<T>& getRandomFromArray(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < std::min(n, 6); ++i) {
            const int j = engine::Random::Range(i, n);
            if (j != i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
        return list;
    }

private:
    // A list of lo..hi-1, made on first use and kept.
    std::vector<int>& Range(std::vector<int>& list, int lo, int hi);
    void TakeWhole(std::vector<int>& list, int count, Numbers& out);

    // The settings row of the difficulty (0 VeryEasy .. 3 Hard).
    int row_ = 0;
    std::vector<int> veryEasy_, easy_, normal_, normalNegative_, hard_, hardNegative_;
    std::vector<FenShuPtr> fractions_;
    std::vector<std::shared_ptr<FenShu>> pooledNums_;
};
