/*
 * Keeps a typed row in step with a word's slots by index alone. SetWord resets both lists,
 * AddLetter appends and fills in a gap entry on the way, and Remove closes the row and moves the
 * gap entries back. IsGap and Shown check their bounds, so they accept an index outside the row.
 */
#include "games/english/spell/SpellingModel.h"

#include <algorithm>
#include <cctype>

void SpellingModel::SetWord(std::string_view word) {
    slots.clear();
    inputs.clear();
    for (char c : word) slots.emplace_back(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
}

bool SpellingModel::IsGap(int slot) const {
    if (slot < 0 || slot >= slotCount()) return false;
    const std::string& s = slots[static_cast<std::size_t>(slot)];
    return s.empty() || s == kEmpty;
}

SpellingModel::Added SpellingModel::AddLetter(std::string_view letter) {
    if (letter.empty() || letter == kEmpty) return Added::Ignored;
    const int k = static_cast<int>(inputs.size());
    if (k >= slotCount()) return Added::Ignored;
    if (IsGap(k)) {
        if (k + 1 >= slotCount()) return Added::GapAtEnd;
        inputs.emplace_back(kEmpty);
    }
    inputs.emplace_back(letter);
    return Added::Placed;
}

bool SpellingModel::Remove(int i) {
    if (i < 0 || i >= static_cast<int>(inputs.size())) return false;
    int last = static_cast<int>(inputs.size()) - 1;
    // A gap left at the end goes together with the letter before it: A, " " with i = 1 becomes an
    // empty row.
    if (inputs[static_cast<std::size_t>(last)] == kEmpty) {
        inputs.pop_back();
        --last;
    }
    i = std::min(i, last);
    if (i < 0) return true;
    inputs.erase(inputs.begin() + i);
    // The letters after i moved one entry left; every " " goes back to its gap.
    const int m = static_cast<int>(inputs.size());
    // Runs right to left so that each gap moves one place only: taking A from A, " ", B, C leaves
    // " ", B, C, which becomes B, " ", C.
    for (int j = m - 1; j >= i; --j)
        if (inputs[static_cast<std::size_t>(j)] == kEmpty && j + 1 < m)
            std::swap(inputs[static_cast<std::size_t>(j)], inputs[static_cast<std::size_t>(j + 1)]);
    return true;
}

std::string SpellingModel::Shown(int slot) const {
    if (IsGap(slot) || slot < 0 || slot >= static_cast<int>(inputs.size())) return {};
    return inputs[static_cast<std::size_t>(slot)];
}

std::vector<bool> SpellingModel::Check() const {
    std::vector<bool> right;
    for (int k = 0; k < slotCount(); ++k) right.push_back(IsGap(k) || Shown(k) == slots[static_cast<std::size_t>(k)]);
    return right;
}

bool SpellingModel::AllRight() const {
    const auto right = Check();
    return std::all_of(right.begin(), right.end(), [](bool r) { return r; });
}

float SpellingModel::RowScale(int slotCount) {
    // For example, 20 slots give 1 - 0.05 * 5 = 0.75.
    return slotCount > kStartScaleCount ? 1.0f - kOneSmallScale * static_cast<float>(slotCount - kStartScaleCount)
                                        : 1.0f;
}
