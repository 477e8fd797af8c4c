/*
 * Loads the weight puzzles from a JSON asset and hands out random ones by band. Parse puts each
 * puzzle through ReadPuzzle for the JSON types and then CheckPuzzle for the rules of the game; a
 * failing puzzle is dropped with a logged reason and the others stay. A band keeps its place even
 * with no puzzles left, so band numbers still match the file. Init fills lvls, which the getters
 * read; while it is empty they return null.
 */
#include "games/math/weight/WeightLvlMgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "core/assets/AssetsManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

using nlohmann::json;

// The ids of a pan; false when the entry is not a list of whole numbers.
bool ReadIds(const json& j, const char* key, std::vector<int>& out) {
    // A missing key is no error and keeps the default: a balance without "left" has thing 1 on its
    // left pan.
    if (!j.contains(key)) return true;
    const json& list = j[key];
    if (!list.is_array()) return false;
    // The default ids go only once a list is there, so the file's ids replace them and are not
    // added to them.
    out.clear();
    for (const json& id : list) {
        if (!id.is_number_integer()) return false;
        out.push_back(id.get<int>());
    }
    return true;
}

bool ReadInt(const json& j, const char* key, int& out) {
    // As in ReadIds, a missing key leaves out at the value the caller put in.
    if (!j.contains(key)) return true;
    if (!j[key].is_number_integer()) return false;
    out = j[key].get<int>();
    return true;
}

// The puzzle's fields as written, or the reason they cannot be read.
std::string ReadPuzzle(const json& j, WeightLvlUnitData& puzzle) {
    if (!j.is_object()) return "not an object";
    if (!ReadInt(j, "weight", puzzle.weight)) return "the answer is not a whole number";
    // Without a list the puzzle keeps its default balances, and CheckPuzzle decides whether they
    // will do.
    if (!j.contains("list")) return {};
    if (!j["list"].is_array()) return "the balances are not a list";
    puzzle.list.clear();
    for (const json& b : j["list"]) {
        if (!b.is_object()) return "a balance is not an object";
        auto balance = std::make_shared<BalanceData>();
        // Starts from the balance's default side, so a missing "weight" passes the range check
        // with it.
        int weight = static_cast<int>(balance->weight);
        if (!ReadIds(b, "left", balance->left) || !ReadIds(b, "right", balance->right))
            return "a pan is not a list of ids";
        // The range is checked before the cast below, so no value outside 0 to 2 becomes a
        // WeightType.
        if (!ReadInt(b, "weight", weight) || weight < 0 || weight > 2) return "a balance's side is not 0, 1 or 2";
        balance->weight = static_cast<WeightType>(weight);
        puzzle.list.push_back(std::move(balance));
    }
    return {};
}

}  // namespace

void WeightLvlMgr::Init(int pictureCount) {
    // Cleared up front, so a failed load leaves none of the earlier puzzles behind.
    lvls.clear();
    const std::string text = AssetsManager::inst().LoadText(BaseDataPath, "");
    if (text.empty()) {
        engine::LogError(engine::Concat("WeightLvlMgr: ", BaseDataPath, " is missing or empty"));
        // One empty band stands in for the file: GetBigLvlDat then returns a band, but
        // GetLvlDataRandom still returns null.
        lvls.push_back(std::make_shared<WeightLvlData>());
        return;
    }
    std::optional<WeightGameLvls> parsed = Parse(text, pictureCount);
    if (!parsed) {
        engine::LogError(engine::Concat("WeightLvlMgr: ", BaseDataPath, " is not a list of level bands"));
        return;
    }
    // Swapped in only after the whole text has been parsed.
    lvls = std::move(parsed->lvls);
}

std::optional<WeightGameLvls> WeightLvlMgr::Parse(std::string_view text, int pictureCount) {
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
    // tests.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("lvls") || !root["lvls"].is_array())
        return std::nullopt;
    WeightGameLvls out;
    int bandIndex = 0;
    for (const json& band : root["lvls"]) {
        auto data = std::make_shared<WeightLvlData>();
        // Points into root to avoid copying the list. A band object without "balances" is accepted
        // as an empty band, with no log.
        const json* puzzles = band.is_object() && band.contains("balances") ? &band["balances"] : nullptr;
        if (!band.is_object() || (puzzles && !puzzles->is_array())) {
            engine::LogError(engine::Concat("WeightLvlMgr: band ", bandIndex, " is not a list of puzzles"));
            puzzles = nullptr;
        }
        // Gives the loop an empty list to run over when the band has no puzzles.
        static const json kNoPuzzles = json::array();
        int index = 0;
        for (const json& j : puzzles ? *puzzles : kNoPuzzles) {
            auto puzzle = std::make_shared<WeightLvlUnitData>();
            std::string why = ReadPuzzle(j, *puzzle);
            // The rules are checked only on a puzzle that was read in full, so the first reason
            // found is the one logged.
            if (why.empty()) why = CheckPuzzle(*puzzle, pictureCount);
            if (why.empty()) {
                data->balances.push_back(std::move(puzzle));
            } else {
                engine::LogError(
                    engine::Concat("WeightLvlMgr: band ", bandIndex, ", puzzle ", index, " dropped: ", why));
            }
            // Counts dropped puzzles too, so the logged index is the position in the file.
            ++index;
        }
        // Pushed even when empty: if the second of three bands is broken, the third is still band
        // 2.
        out.lvls.push_back(std::move(data));
        ++bandIndex;
    }
    return out;
}

std::string WeightLvlMgr::CheckPuzzle(const WeightLvlUnitData& puzzle, int pictureCount) {
    const int balances = static_cast<int>(puzzle.list.size());
    if (balances < 1 || balances > kMaxBalances) return engine::Concat(balances, " balances");
    // A set, because a thing may lie on several balances and counts once: 1 against 2 and 2
    // against 3 make three things.
    std::set<int> things;
    for (const auto& b : puzzle.list) {
        if (!b) return "a balance is missing";
        for (const auto* pan : {&b->left, &b->right}) {
            const int n = static_cast<int>(pan->size());
            if (n < 1 || n > kMaxPan) return engine::Concat(n, " things on a pan");
            for (int id : *pan) {
                // Ids index the pictures, so with 10 pictures the last valid id is 9.
                if (id < 0 || id >= pictureCount) return engine::Concat("id ", id, " has no picture");
                things.insert(id);
            }
        }
    }
    if (static_cast<int>(things.size()) > kMaxThings) return engine::Concat(things.size(), " different things");
    // The answer has to be one of the things the player can see on the balances.
    if (!things.contains(puzzle.weight)) return engine::Concat("the answer ", puzzle.weight, " is on no balance");
    return {};
}

WeightLvlDataPtr WeightLvlMgr::GetBigLvlDat(int band) const {
    // Needed before the clamp, whose upper limit would be -1 for an empty list, below its lower
    // one.
    if (lvls.empty()) return nullptr;
    // A band past the end gives the last one and a negative band the first: with 5 bands, 7
    // becomes 4.
    return lvls[static_cast<std::size_t>(std::clamp(band, 0, static_cast<int>(lvls.size()) - 1))];
}

WeightLvlUnitDataPtr WeightLvlMgr::GetLvlDataRandom(int band) const {
    WeightLvlDataPtr data = GetBigLvlDat(band);
    // A band can be empty after its puzzles were dropped, so callers must expect null.
    if (!data || data->balances.empty()) return nullptr;
    return data->balances[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(data->balances.size())))];
}
