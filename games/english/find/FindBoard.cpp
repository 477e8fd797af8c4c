/*
 * Turns random counts and the alphabet rows into two lists of equal length, a text and a colour
 * index for each place. DealBoard first picks rows, then the case of each, then the order over the
 * places, and it reorders the alphabet member on the way. IsTarget accepts both forms because a
 * copy of the target may show either.
 */
#include "games/english/find/FindBoard.h"

#include <algorithm>

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

int FindBoard::IntRange::Draw() const {
    return engine::Random::Range(from, to);
}

int FindBoard::DrawColorCount(int available) const {
    // std::clamp needs a low bound no greater than the high one, so an empty palette has to leave
    // before it.
    if (available <= 0) return 0;
    return std::clamp(colorCount.Draw(), 1, available);
}

bool FindBoard::IsTarget(const EnglishAlphabet& target, const std::string& letter) {
    return !letter.empty() && (letter == target.name || letter == target.small);
}

FindBoard::Deal FindBoard::DealBoard(const EnglishAlphabet& target, int places, int colours) {
    Deal deal;
    places = std::max(places, 0);
    deal.rightCountTotal = rightCount.Draw();
    const int d = difference.Draw();
    if (deal.rightCountTotal > places) {
        engine::LogError(engine::Concat("FindBoard: ", places, " places for ", deal.rightCountTotal,
                                        " copies; the copies are cut to the places"));
        deal.rightCountTotal = places;
    }
    UtilsCollections::getRandomFromArray(alphabet);
    auto at = std::find_if(alphabet.begin(), alphabet.end(),
                           [&](const auto& row) { return row && row->name == target.name; });
    // Moves the target's row to the front and the rows before it one back, so draws from index 1
    // up cannot pick it: C A B with target B becomes B C A.
    if (at != alphabet.end()) std::rotate(alphabet.begin(), at, at + 1);

    // Entries first as rows (null: a blank), the case drawn after.
    std::vector<const EnglishAlphabet*> rows(static_cast<std::size_t>(deal.rightCountTotal), &target);
    // Index 0 is left out of the draw: d of 5 allows indexes 1 to 4, but with an alphabet of 3
    // rows just 1 and 2. With one row or none, the remaining places are blanks.
    const int others = std::min(d, static_cast<int>(alphabet.size()));
    for (int k = deal.rightCountTotal; k < places; ++k) {
        const EnglishAlphabet* row = nullptr;
        if (engine::Random::value() > noElementRate && others > 1)
            row = alphabet[static_cast<std::size_t>(engine::Random::Range(1, others))].get();
        rows.push_back(row);
    }
    std::vector<std::string> entries;
    entries.reserve(rows.size());
    for (const EnglishAlphabet* row : rows)
        entries.push_back(!row ? std::string() : engine::Random::value() >= 0.5f ? row->name : row->small);
    // The copies of the target were put in first; without this shuffle they would fill the first
    // places.
    UtilsCollections::getRandomFromArray(entries);
    deal.letters = std::move(entries);
    deal.colors.reserve(deal.letters.size());
    for (std::size_t k = 0; k < deal.letters.size(); ++k)
        deal.colors.push_back(colours > 0 ? engine::Random::Range(0, colours) : 0);
    return deal;
}
