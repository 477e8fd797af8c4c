/*
 * Checks and names weight puzzles by brute force. Fairness is tested by running through every
 * assignment of whole weights to the things, and sameness by trying every renaming of them. Both
 * work on a thing's position in the list of first appearances instead of its id, and both grow
 * steeply with the number of things.
 */
#include "Puzzle.h"

#include <algorithm>
#include <numeric>

namespace {

std::string Ids(const std::vector<int>& pan) {
    std::string out = "[";
    for (std::size_t i = 0; i < pan.size(); ++i) out += (i ? "," : "") + std::to_string(pan[i]);
    return out + "]";
}

int IndexOf(const std::vector<int>& things, int id) {
    // An id that is not in the list gives the list's size.
    return static_cast<int>(std::find(things.begin(), things.end(), id) - things.begin());
}

}  // namespace

std::vector<int> Things(const Puzzle& puzzle) {
    std::vector<int> out;
    for (const Balance& b : puzzle.balances)
        for (const auto* pan : {&b.left, &b.right})
            for (int id : *pan)
                if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    return out;
}

bool HasOneHeaviest(const Puzzle& puzzle) {
    return HasOneHeaviest(puzzle, Things(puzzle));
}

// The list must hold every id that is on a balance, since the positions found here index the
// coefficient rows.
bool HasOneHeaviest(const Puzzle& puzzle, const std::vector<int>& things) {
    const int n = static_cast<int>(things.size());
    const int answer = IndexOf(things, puzzle.answer);
    if (answer >= n) return false;
    // Each balance as left minus right per thing, and the sign that sum must have.
    std::vector<std::vector<int>> coef;
    std::vector<int> sign;
    for (const Balance& b : puzzle.balances) {
        // With things 3 and 5, left {3, 3} against right {5} gives 2, -1. Weights 4 and 7 then sum
        // to 1, which is positive as left heavier asks.
        std::vector<int> c(static_cast<std::size_t>(n), 0);
        for (int id : b.left) ++c[static_cast<std::size_t>(IndexOf(things, id))];
        for (int id : b.right) --c[static_cast<std::size_t>(IndexOf(things, id))];
        coef.push_back(std::move(c));
        sign.push_back(b.weight == 0 ? 1 : (b.weight == 1 ? 0 : -1));
    }
    std::vector<int> w(static_cast<std::size_t>(n), kLightest);
    bool fits = false;
    for (;;) {
        bool ok = true;
        for (std::size_t k = 0; k < coef.size() && ok; ++k) {
            int sum = 0;
            for (int i = 0; i < n; ++i) sum += coef[k][static_cast<std::size_t>(i)] * w[static_cast<std::size_t>(i)];
            ok = (sum > 0 ? 1 : (sum < 0 ? -1 : 0)) == sign[k];
        }
        if (ok) {
            fits = true;
            // A tie with the answer fails as well, and one bad assignment settles the matter.
            for (int i = 0; i < n; ++i)
                if (i != answer && w[static_cast<std::size_t>(i)] >= w[static_cast<std::size_t>(answer)]) return false;
        }
        // Counts up like an odometer with the first weight turning fastest: 12, 12, 3 is followed
        // by 1, 1, 4. The end is reached when every weight stands at the heaviest.
        int i = 0;
        while (i < n && w[static_cast<std::size_t>(i)] == kHeaviest) w[static_cast<std::size_t>(i++)] = kLightest;
        if (i == n) break;
        ++w[static_cast<std::size_t>(i)];
    }
    return fits;
}

std::string CanonicalKey(const Puzzle& puzzle) {
    const std::vector<int> things = Things(puzzle);
    std::vector<int> order(things.size());
    // next_permutation only reaches every order when it starts from the ascending one.
    std::iota(order.begin(), order.end(), 0);
    std::string best;
    do {
        auto name = [&](int id) { return order[static_cast<std::size_t>(IndexOf(things, id))]; };
        std::vector<std::string> lines;
        for (const Balance& b : puzzle.balances) {
            std::vector<int> heavy, light;
            // The heavier pan is written first, which makes a mirrored balance read the same.
            for (int id : b.weight == 2 ? b.right : b.left) heavy.push_back(name(id));
            for (int id : b.weight == 2 ? b.left : b.right) light.push_back(name(id));
            std::sort(heavy.begin(), heavy.end());
            std::sort(light.begin(), light.end());
            // A level balance has no heavier pan, so the smaller list goes first.
            if (b.weight == 1 && light < heavy) std::swap(heavy, light);
            lines.push_back(Ids(heavy) + (b.weight == 1 ? "=" : ">") + Ids(light));
        }
        std::sort(lines.begin(), lines.end());
        std::string key = std::to_string(name(puzzle.answer)) + ":";
        for (const auto& l : lines) key += l + ";";
        // The smallest key over all renamings stands for the puzzle. Left {7}, right {4}, right
        // heavier, answer 4 gives "1:[1]>[0];" and "0:[0]>[1];", and the second is kept.
        if (best.empty() || key < best) best = key;
    } while (std::next_permutation(order.begin(), order.end()));
    return best;
}

std::string ToJson(const Puzzle& puzzle) {
    std::string out = "{\"weight\":" + std::to_string(puzzle.answer) + ",\"list\":[";
    for (std::size_t i = 0; i < puzzle.balances.size(); ++i) {
        const Balance& b = puzzle.balances[i];
        out += (i ? "," : "") + std::string("{\"left\":") + Ids(b.left) + ",\"right\":" + Ids(b.right) +
               ",\"weight\":" + std::to_string(b.weight) + "}";
    }
    return out + "]}";
}
