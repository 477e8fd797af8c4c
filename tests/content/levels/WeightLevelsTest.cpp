// The authored weight puzzles are fair and fit the weight view: every band 0-5 holds puzzles; each puzzle has
// 1-3 balances of 1-3 things a pan, at most 4 different things with the answer among them and ids below the
// 12 pictures; some whole weights 1-12 fit all its balances, and every weighting that fits makes the answer
// strictly the heaviest thing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Ids run from 0 to 11, so Limits turns down 12 itself as well as negative ids.
constexpr int kPictures = 12;
constexpr int kBands = 6;

// Parsing runs without exceptions: broken JSON comes back as a discarded value, which is not an
// object, so the test's first assertion stops on it.
json LevelFile() {
    std::ifstream in(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content/lvls_Weight.json");
    EXPECT_TRUE(in) << "content/lvls_Weight.json";
    return json::parse(in, nullptr, false);
}

// The puzzle's things, or a reason it breaks the view's limits.
std::string Limits(const json& p, std::vector<int>& things) {
    // things must come in empty. It collects the distinct ids in order of first appearance, and
    // those positions become the indices of the weight vector in Fits: pans [3, 5] and [5, 7] give
    // {3, 5, 7}. It may be half filled when a reason is returned.
    const json& list = p.at("list");
    if (list.size() < 1 || list.size() > 3) return std::to_string(list.size()) + " balances";
    for (const json& b : list) {
        const int side = b.at("weight").get<int>();
        if (side < 0 || side > 2) return "side " + std::to_string(side);
        for (const char* pan : {"left", "right"}) {
            if (b.at(pan).size() < 1 || b.at(pan).size() > 3) return std::to_string(b.at(pan).size()) + " on a pan";
            for (const json& id : b.at(pan)) {
                const int v = id.get<int>();
                if (v < 0 || v >= kPictures) return "id " + std::to_string(v);
                if (std::find(things.begin(), things.end(), v) == things.end()) things.push_back(v);
            }
        }
    }
    // The cap also bounds the search in the test: four things mean at most 12^4 = 20736 weightings
    // for a puzzle.
    if (things.size() > 4) return std::to_string(things.size()) + " things";
    const int answer = p.at("weight").get<int>();
    if (std::find(things.begin(), things.end(), answer) == things.end()) return "answer on no balance";
    return {};
}

// w[i] is the weight of things[i], and an id repeated on a pan counts each time. With things {3,
// 5} and w {4, 2}, left [3] against right [5, 5] is 4 to 4, which fits side 1 only.
bool Fits(const json& p, const std::vector<int>& things, const std::vector<int>& w) {
    auto sum = [&](const json& pan) {
        int s = 0;
        // An id absent from things would index past the end of w, so Fits may run only after
        // Limits has returned an empty reason.
        for (const json& id : pan)
            s += w[static_cast<std::size_t>(std::find(things.begin(), things.end(), id.get<int>()) - things.begin())];
        return s;
    };
    for (const json& b : p.at("list")) {
        const int l = sum(b.at("left")), r = sum(b.at("right"));
        const int side = b.at("weight").get<int>();
        if ((side == 0 && l <= r) || (side == 1 && l != r) || (side == 2 && l >= r)) return false;
    }
    return true;
}

TEST(WeightLevels, EveryPuzzleFitsTheViewAndHasOneHeaviestThing) {
    const json file = LevelFile();
    ASSERT_TRUE(file.is_object() && file.contains("lvls") && file["lvls"].is_array());
    ASSERT_GE(file["lvls"].size(), static_cast<std::size_t>(kBands));
    std::set<std::string> seen;
    // Bands past the sixth may be empty, but puzzles found there go through the same checks.
    for (int band = 0; band < static_cast<int>(file["lvls"].size()); ++band) {
        const json& puzzles = file["lvls"][static_cast<std::size_t>(band)].at("balances");
        if (band < kBands) {
            EXPECT_FALSE(puzzles.empty()) << "band " << band;
        }
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const json& p = puzzles[i];
            SCOPED_TRACE("band " + std::to_string(band) + ", puzzle " + std::to_string(i) + ": " + p.dump());
            EXPECT_TRUE(seen.insert(p.dump()).second) << "the same puzzle twice";
            std::vector<int> things;
            const std::string broken = Limits(p, things);
            ASSERT_EQ(broken, "");
            const auto answer = static_cast<std::size_t>(
                std::find(things.begin(), things.end(), p.at("weight").get<int>()) - things.begin());
            int fitting = 0, notHeaviest = 0;
            std::vector<int> w(things.size(), 1);
            // Counts through the weightings like an odometer with digits 1 to 12, first thing
            // fastest: {12, 12, 3} is followed by {1, 1, 4}. When all digits are 12 the carry runs
            // off the end and the loop stops.
            for (;;) {
                if (Fits(p, things, w)) {
                    ++fitting;
                    for (std::size_t t = 0; t < w.size(); ++t)
                        if (t != answer && w[t] >= w[answer]) ++notHeaviest;
                }
                std::size_t t = 0;
                while (t < w.size() && w[t] == 12) w[t++] = 1;
                if (t == w.size()) break;
                ++w[t];
            }
            // Without this check a puzzle that no weighting fits would pass, since notHeaviest
            // would stay 0.
            EXPECT_GT(fitting, 0) << "no whole weights 1-12 fit the balances";
            EXPECT_EQ(notHeaviest, 0) << "a weighting that fits leaves the answer not strictly heaviest";
        }
    }
}

}  // namespace
