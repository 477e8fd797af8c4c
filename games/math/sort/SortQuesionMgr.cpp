/*
 * Builds sorting questions by drawing distinct numbers from lists kept between questions. DoReset
 * picks the difficulty row, which sets the kind, range and count of numbers in addNewQuesion; the
 * result is sorted and stored in the question's ext. Whole numbers are borrowed from the pool and
 * tracked in pooledNums_ until ReturnDatasToPool gives them back.
 */
#include "games/math/sort/SortQuesionMgr.h"

#include <algorithm>

#include "core/pools/ObjectPoolManager.h"

const std::vector<FenShuPtr>& SortQuesionMgr::FenShuTable() {
    static const std::vector<FenShuPtr> table = [] {
        static constexpr std::array<std::pair<int, int>, 28> kFractions{{
            {1, 16}, {1, 8},  {1, 7},   {1, 6}, {3, 16}, {1, 5}, {1, 4}, {5, 16},  {1, 3},   {3, 8},
            {2, 5},  {7, 16}, {1, 2},   {5, 9}, {9, 16}, {3, 5}, {5, 8}, {2, 3},   {11, 16}, {3, 4},
            {7, 9},  {4, 5},  {13, 16}, {5, 6}, {6, 7},  {7, 8}, {8, 9}, {15, 16},
        }};
        std::vector<FenShuPtr> out;
        for (auto [fenzi, fenmu] : kFractions) out.push_back(std::make_shared<const FenShu>(0, fenzi, fenmu));
        return out;
    }();
    return table;
}

void SortQuesionMgr::DoReset() {
    ReturnDatasToPool();
    row_ = HardIndex("SortQuesionMgr");
}

// Questions hold pointers to const, so pooledNums_ keeps the handles the pool needs. Clearing it
// afterwards stops a number from being returned twice.
void SortQuesionMgr::ReturnDatasToPool() {
    CalGameQustionBaseMgr::ReturnDatasToPool();
    auto& pool = ObjectPoolManager::inst();
    for (const auto& n : pooledNums_) pool.ReturnPool(n);
    pooledNums_.clear();
}

SortQuesionMgr::Kind SortQuesionMgr::DrawKind() const {
    switch (row_) {
        case 0:
        case 1:
            return Kind::Whole;
        case 2: {
            static constexpr std::array<float, 2> kTotals{0.5f, 1.0f};
            // The drawn index is cast straight to Kind, so the totals must follow the enum's
            // order. Two entries here keep Fractions out of this row.
            return static_cast<Kind>(DrawByTotals(kTotals));
        }
        default: {
            static constexpr std::array<float, 3> kTotals{0.4f, 1.0f, 1.6f};
            return static_cast<Kind>(DrawByTotals(kTotals));
        }
    }
}

// The bounds count just for the first fill, so each list must be used with one fixed range.
std::vector<int>& SortQuesionMgr::Range(std::vector<int>& list, int lo, int hi) {
    if (list.empty())
        for (int v = lo; v < hi; ++v) list.push_back(v);
    return list;
}

void SortQuesionMgr::TakeWhole(std::vector<int>& list, int count, Numbers& out) {
    // Fresh draws reach the first 6 entries at most, which covers the largest count asked for, 5.
    // The list holds each value once, so the numbers differ.
    getRandomFromArray(list);
    auto& pool = ObjectPoolManager::inst();
    for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) {
        std::shared_ptr<FenShu> n = pool.GetFromPool<FenShu>();
        *n = FenShu(list[static_cast<std::size_t>(i)], 0, 0);
        pooledNums_.push_back(n);
        out.push_back(n);
    }
}

void SortQuesionMgr::addNewQuesion() {
    CalGameDataPtr q = TakeData();
    Numbers numbers;
    const Kind kind = DrawKind();
    switch (row_) {
        case 0:
            // The upper bound is exclusive: 3 or 4 numbers here, 4 or 5 in the next row.
            TakeWhole(Range(veryEasy_, 0, 10), engine::Random::Range(3, 5), numbers);
            break;
        case 1:
            TakeWhole(Range(easy_, 0, 40), engine::Random::Range(4, 6), numbers);
            break;
        case 2:
            if (kind == Kind::Whole) {
                TakeWhole(Range(normal_, 0, 80), 5, numbers);
            } else {
                TakeWhole(Range(normalNegative_, -40, 50), 5, numbers);
            }
            break;
        default:
            if (kind == Kind::Whole) {
                TakeWhole(Range(hard_, 20, 100), 5, numbers);
            } else if (kind == Kind::WithNegatives) {
                TakeWhole(Range(hardNegative_, -60, 70), 5, numbers);
            } else {
                // Copies the pointers, so the swaps below leave the shared table ascending.
                if (fractions_.empty()) fractions_ = FenShuTable();
                getRandomFromArray(fractions_);
                numbers.assign(fractions_.begin(), fractions_.begin() + 5);
            }
            break;
    }
    // Position in this list is the pop order the view checks against.
    std::sort(numbers.begin(), numbers.end(), [](const FenShuPtr& a, const FenShuPtr& b) { return *a < *b; });
    q->hard = hardType;
    q->answers.clear();
    q->rightIndex = -1;
    q->askTitle.clear();
    q->ext = std::move(numbers);
    ans.push_back(std::move(q));
}
