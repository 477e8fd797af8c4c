// Writes the weight game's level file, lvls_Weight.json: six bands of puzzles, from one balance with one
// thing a pan up to three balances with three on a pan. Each puzzle is drawn from a seeded generator and
// kept only when it is fair (its balances fit some whole weights 1-12, and every weighting that fits makes
// the answer strictly the heaviest), when it needs every one of its balances, and when it is new up to the
// names of its things. A rerun writes the same bytes.
//   brambly_weightlvls --out DIR

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Puzzle.h"
#include "Rng.h"

namespace {

constexpr int kPuzzlesPerBand = 12;
constexpr int kPictures = 12;
constexpr int kMaxTries = 2000000;
constexpr std::uint64_t kSeed = 26;

struct Shape {
    int minBalances, maxBalances;
    int maxPan;
    int minThings, maxThings;
    bool level;        // a balance may stay level
    bool threeOnAPan;  // some pan holds three things
    bool twice;        // a pan may hold the same thing more than once
    int sameShape;     // how many puzzles may share one shape (the same up to the names of their things)
};

// Bands 0-5, easiest first.
constexpr Shape kBands[] = {
    {1, 1, 1, 2, 2, false, false, false, kPuzzlesPerBand},  // one balance, one thing a pan: a single shape
    {1, 2, 2, 3, 3, false, false, false, 4},                // one thing against two, or two balances of one a pan
    {2, 2, 2, 3, 4, true, false, false, 1},
    {2, 3, 2, 4, 4, true, false, false, 1},
    {3, 3, 3, 4, 4, true, false, true, 1},
    // Three on a pan leaves one thing for the other pan, unless things come twice.
    {3, 3, 3, 4, 4, true, true, true, 1},
};

// count different values of 0..n-1 in random order.
std::vector<int> Pick(Rng& rng, int n, int count) {
    std::vector<int> all(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) all[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < count; ++i)
        std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(rng.Range(i, n - 1))]);
    all.resize(static_cast<std::size_t>(count));
    return all;
}

// A puzzle of the shape from hidden weights, or false when this draw does not make one.
bool Draw(Rng& rng, const Shape& shape, Puzzle& out) {
    const int n = rng.Range(shape.minThings, shape.maxThings);
    const std::vector<int> ids = Pick(rng, kPictures, n);
    // Small weights, so level balances come up.
    std::vector<int> w;
    for (int i = 0; i < n; ++i) w.push_back(rng.Range(1, 6));
    out = {};
    const int balances = rng.Range(shape.minBalances, shape.maxBalances);
    for (int k = 0; k < balances; ++k) {
        const int l = rng.Range(1, shape.maxPan), r = rng.Range(1, shape.maxPan);
        std::vector<int> on;
        if (shape.twice) {
            for (int i = 0; i < l + r; ++i) on.push_back(rng.Range(0, n - 1));
        } else {
            if (l + r > n) return false;
            on = Pick(rng, n, l + r);
        }
        Balance b;
        int sl = 0, sr = 0;
        for (int i = 0; i < l + r; ++i) {
            const int t = on[static_cast<std::size_t>(i)];
            (i < l ? b.left : b.right).push_back(ids[static_cast<std::size_t>(t)]);
            (i < l ? sl : sr) += w[static_cast<std::size_t>(t)];
        }
        // A thing on both pans weighs nothing in the comparison.
        for (int id : b.left)
            if (std::find(b.right.begin(), b.right.end(), id) != b.right.end()) return false;
        b.weight = sl > sr ? 0 : (sl == sr ? 1 : 2);
        if (b.weight == 1 && !shape.level) return false;
        out.balances.push_back(std::move(b));
    }
    if (static_cast<int>(Things(out).size()) != n) return false;
    const auto heaviest = std::max_element(w.begin(), w.end()) - w.begin();
    if (std::count(w.begin(), w.end(), w[static_cast<std::size_t>(heaviest)]) != 1) return false;
    out.answer = ids[static_cast<std::size_t>(heaviest)];
    if (shape.threeOnAPan) {
        bool three = false;
        for (const Balance& b : out.balances) three = three || b.left.size() == 3 || b.right.size() == 3;
        if (!three) return false;
    }
    return true;
}

bool NeedsEveryBalance(const Puzzle& puzzle) {
    if (puzzle.balances.size() < 2) return true;
    const std::vector<int> things = Things(puzzle);
    for (std::size_t k = 0; k < puzzle.balances.size(); ++k) {
        Puzzle less = puzzle;
        less.balances.erase(less.balances.begin() + static_cast<std::ptrdiff_t>(k));
        if (HasOneHeaviest(less, things)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--out") out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: brambly_weightlvls --out DIR\n");
        return 2;
    }
    Rng rng(kSeed);
    std::string text = "{\"lvls\":[\n";
    for (std::size_t band = 0; band < std::size(kBands); ++band) {
        std::vector<Puzzle> kept;
        std::set<std::string> seen;
        std::map<std::string, int> shapes;
        // The choices come in the order the things first appear, so the answer's place is spread over them.
        std::map<std::size_t, int> places;
        const int perPlace = (kPuzzlesPerBand + kBands[band].minThings - 1) / kBands[band].minThings;
        for (int tries = 0; static_cast<int>(kept.size()) < kPuzzlesPerBand; ++tries) {
            if (tries == kMaxTries) {
                std::fprintf(stderr, "brambly_weightlvls: band %zu found only %zu puzzles\n", band, kept.size());
                return 1;
            }
            Puzzle p;
            if (!Draw(rng, kBands[band], p) || !HasOneHeaviest(p) || !NeedsEveryBalance(p)) continue;
            const std::vector<int> things = Things(p);
            int& place =
                places[static_cast<std::size_t>(std::find(things.begin(), things.end(), p.answer) - things.begin())];
            int& sameShape = shapes[CanonicalKey(p)];
            if (place >= perPlace || sameShape >= kBands[band].sameShape || !seen.insert(ToJson(p)).second) continue;
            ++place;
            ++sameShape;
            kept.push_back(std::move(p));
        }
        text += "{\"balances\":[\n";
        for (std::size_t i = 0; i < kept.size(); ++i) text += ToJson(kept[i]) + (i + 1 < kept.size() ? ",\n" : "\n");
        text += band + 1 < std::size(kBands) ? "]},\n" : "]}\n";
    }
    text += "]}\n";
    std::filesystem::create_directories(out);
    std::ofstream file(out / "lvls_Weight.json", std::ios::binary);
    file << text;
    if (!file) {
        std::fprintf(stderr, "brambly_weightlvls: cannot write %s\n", (out / "lvls_Weight.json").c_str());
        return 1;
    }
    return 0;
}
