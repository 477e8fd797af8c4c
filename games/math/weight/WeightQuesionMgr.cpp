/*
 * Turns the difficulty into a band and a drawn puzzle of that band into a question, which it
 * appends to ans. DoReset stores the difficulty row that DrawBand reads for later questions. A
 * question carries its choices as id strings, the position of the right one, and the balances in
 * ext.
 */
#include "games/math/weight/WeightQuesionMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

const std::array<std::vector<WeightQuesionMgr::BandChance>, 4> WeightQuesionMgr::bandChances{{
    {{0, 0.8f}, {1, 0.2f}},
    {{0, 0.1f}, {1, 0.7f}, {2, 0.2f}},
    {{3, 0.2f}, {4, 0.7f}, {5, 0.1f}},
    {{4, 0.3f}, {5, 0.7f}},
}};

void WeightQuesionMgr::Init(int pictureCount) {
    WeightLvlMgr::inst().Init(pictureCount);
}

void WeightQuesionMgr::DoReset() {
    ReturnDatasToPool();
    row_ = HardIndex("WeightQuesionMgr");
}

// Sums the chances into running totals for DrawByTotals: the second row gives 0.1, 0.8, 1.0. The
// result is a position in the row, not a band; in the third row position 0 means band 3.
int WeightQuesionMgr::DrawBand() const {
    const auto& chances = bandChances[static_cast<std::size_t>(row_)];
    std::vector<float> totals;
    float sum = 0;
    for (const BandChance& c : chances) totals.push_back(sum += c.chance);
    return chances[static_cast<std::size_t>(DrawByTotals(totals))].band;
}

// The search before each insert keeps first-seen order: pans {2, 5} and {5, 1} give 2, 5, 1. Null
// balances add nothing.
std::vector<int> WeightQuesionMgr::CollectIds(const Balances& balances) {
    std::vector<int> ids;
    auto add = [&ids](const std::vector<int>& pan) {
        for (int id : pan)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    for (const auto& b : balances) {
        if (!b) continue;
        add(b->left);
        add(b->right);
    }
    return ids;
}

// Same needs no change, and a second call restores the balance.
void WeightQuesionMgr::Mirror(BalanceData& balance) {
    std::swap(balance.left, balance.right);
    if (balance.weight == WeightType::Left) {
        balance.weight = WeightType::Right;
    } else if (balance.weight == WeightType::Right) {
        balance.weight = WeightType::Left;
    }
}

void WeightQuesionMgr::addNewQuesion() {
    CalGameDataPtr q = TakeData();
    Balances balances;
    WeightLvlUnitDataPtr puzzle = WeightLvlMgr::inst().GetLvlDataRandom(DrawBand());
    if (puzzle) {
        balances = puzzle->list;
    } else if (!loggedNoPuzzle_) {
        // Logged once per manager; DoReset does not clear the flag.
        loggedNoPuzzle_ = true;
        engine::LogError("WeightQuesionMgr: the level band has no puzzle; the question shows nothing");
    }
    // The choices keep the file's order; only the pans are mirrored.
    const std::vector<int> ids = CollectIds(balances);
    for (const auto& b : balances)
        if (engine::Random::value() > 0.5f) Mirror(*b);
    q->hard = hardType;
    q->askTitle.clear();
    q->answers.clear();
    for (int id : ids) q->answers.push_back(std::to_string(id));
    // Without a puzzle the question is still added, with no choices and -1 here.
    q->rightIndex = puzzle ? IndexOf(q->answers, std::to_string(puzzle->weight)) : -1;
    q->ext = std::move(balances);
    ans.push_back(std::move(q));
}
