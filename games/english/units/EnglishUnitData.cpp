/*
 * Turns table rows for letters, words and word groups into one shared unit format. Each single-row
 * factory fills the fields its kind needs and leaves the rest at their defaults, such as the empty
 * star key of a word. The list overloads run the matching single-row factory through MapRows, so
 * both ways build units by the same rules.
 */
#include "games/english/units/EnglishUnitData.h"

#include "engine/base/Log.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishWordMgr.h"

namespace {

// The result can be shorter than rows, so positions in the two lists need not match. make is
// called before the function returns, which lets the callers' lambdas capture by reference.
template <typename Row, typename Make>
std::vector<EnglishUnitData::Ptr> MapRows(const std::vector<std::shared_ptr<Row>>& rows, Make&& make) {
    std::vector<EnglishUnitData::Ptr> units;
    units.reserve(rows.size());
    for (const auto& row : rows) {
        if (row) units.push_back(make(*row));
    }
    return units;
}

}  // namespace

EnglishUnitData::Ptr EnglishUnitData::FromEnglishAlphabet(const EnglishAlphabet& row, int game,
                                                          std::string_view iconPath, int totalStar) {
    auto unit = std::make_shared<EnglishUnitData>();
    unit->sePath = "se/" + row.name;
    // Copied into a string, so the unit does not depend on the caller's buffer.
    unit->iconPath = iconPath.empty() ? "alphabet" : std::string(iconPath);
    unit->word = row.name;
    unit->word2 = row.small;
    unit->idOrigin = row.id;
    unit->starKey = EnglishGameMgr::GetStarKey(game, row.id, 0);
    unit->totalStar = totalStar;
    return unit;
}

EnglishUnitData::Ptr EnglishUnitData::FromEnglishWord(const EnglishWords& row, int game, int totalStar) {
    auto unit = std::make_shared<EnglishUnitData>();
    // The sound folder belongs to the word's group. Without a group row the unit is still built,
    // with an empty folder part: the word cat gives "se//cat".
    auto group = EnglishWordMgr::inst().GetGroup(row.type, row.small_type);
    if (!group) engine::LogError(engine::Concat("EnglishUnitData: word ", row.id, " has no group row"));
    unit->sePath = "se/" + (group ? group->seDir : std::string()) + "/" + row.word;
    unit->iconPath = row.path;
    unit->word = row.word;
    unit->word2 = row.word;
    unit->translaterKey = row.name;
    unit->showWord = game == EnglishGameType::LearnWord;
    unit->idOrigin = row.id;
    unit->totalStar = totalStar;
    return unit;
}

EnglishUnitData::Ptr EnglishUnitData::FromEnglishWordGroup(const EnglishWordsGroup& row, int game, int totalStar) {
    auto unit = std::make_shared<EnglishUnitData>();
    unit->iconPath = row.path;
    unit->word = row.spName;
    unit->translaterKey = row.name;
    unit->translaterFormat = row.suffix;
    unit->showWord = true;
    unit->idOrigin = row.id;
    // Keyed by the type and small type, not by the row id as a letter's stars are.
    unit->starKey = EnglishGameMgr::GetStarKey(game, row.type, row.small_type);
    unit->totalStar = totalStar;
    return unit;
}

std::vector<EnglishUnitData::Ptr> EnglishUnitData::FromEnglishAlphabet(
    const std::vector<std::shared_ptr<EnglishAlphabet>>& rows, int game, std::string_view iconPath, int totalStar) {
    return MapRows(rows, [&](const EnglishAlphabet& row) { return FromEnglishAlphabet(row, game, iconPath, totalStar); });
}

std::vector<EnglishUnitData::Ptr> EnglishUnitData::FromEnglishWord(const std::vector<std::shared_ptr<EnglishWords>>& rows,
                                                                  int game, int totalStar) {
    return MapRows(rows, [&](const EnglishWords& row) { return FromEnglishWord(row, game, totalStar); });
}

std::vector<EnglishUnitData::Ptr> EnglishUnitData::FromEnglishWordGroup(
    const std::vector<std::shared_ptr<EnglishWordsGroup>>& rows, int game, int totalStar) {
    return MapRows(rows, [&](const EnglishWordsGroup& row) { return FromEnglishWordGroup(row, game, totalStar); });
}
