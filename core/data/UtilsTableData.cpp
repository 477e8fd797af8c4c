/*
 * Turns saved text back into int lists and int maps, and passes values to and from engine::Prefs.
 * The FromCache functions fetch the text and hand it to the FromString ones, which cut it with
 * PiecesBeforeLast and read each number with ParseIntOrZero. A damaged piece therefore costs one
 * entry or reads 0, and the rest still loads. The pieces are views into the text, so the text must
 * outlive the parsing; the results hold plain ints and do not depend on it.
 */
#include "core/data/UtilsTableData.h"

#include <charconv>

#include "engine/storage/Prefs.h"

namespace {

// The pieces before the last one: the text up to its final separator, split at every separator.
std::vector<std::string_view> PiecesBeforeLast(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        // Two separators in a row give an empty piece, which a list reads as 0: "3||4|" becomes
        // [3, 0, 4].
        pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return pieces;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

int UtilsTableData::ParseIntOrZero(std::string_view piece) {
    while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
    // from_chars takes a minus but no plus, so the plus is removed by hand. Without the second
    // check "+-5" would then read as -5.
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece.front() == '-') return 0;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be used up: "12x" stops at the x and gives 0. A number too large for
    // int also gives 0, not the nearest limit.
    if (ec != std::errc() || end != piece.data() + piece.size() || piece.empty()) return 0;
    return value;
}

std::vector<int> UtilsTableData::GetIntListFromString(std::string_view str) {
    std::vector<int> out;
    for (std::string_view piece : PiecesBeforeLast(str, token1)) out.push_back(ParseIntOrZero(piece));
    return out;
}

std::optional<std::vector<int>> UtilsTableData::GetIntListFromCache(std::string_view key, bool canReturnNull) {
    if (key.empty()) {
        if (canReturnNull) return std::nullopt;
        return std::vector<int>{};
    }
    std::string text = engine::Prefs::GetString(key, "");
    if (canReturnNull && text.empty()) return std::nullopt;
    return GetIntListFromString(text);
}

OrderedDict<int, int> UtilsTableData::GetIntIntDatasFromString(std::string_view str) {
    OrderedDict<int, int> out;
    for (std::string_view piece : PiecesBeforeLast(str, token1)) {
        auto comma = piece.find(token2);
        if (comma == std::string_view::npos) continue;
        std::string_view keyText = piece.substr(0, comma);
        std::string_view rest = piece.substr(comma + 1);
        // Without a second comma find returns npos and substr takes the whole rest; with one,
        // "5,7,9" reads as key 5, value 7.
        std::string_view valueText = rest.substr(0, rest.find(token2));
        out[ParseIntOrZero(keyText)] = ParseIntOrZero(valueText);
    }
    return out;
}

OrderedDict<int, int> UtilsTableData::GetIntIntDatasFromCache(std::string_view key) {
    if (key.empty()) return {};
    return GetIntIntDatasFromString(engine::Prefs::GetString(key, ""));
}

void UtilsTableData::SaveBool(std::string_view token, bool flag) {
    engine::Prefs::SetInt(token, flag ? 1 : 0);
}

bool UtilsTableData::GetBool(std::string_view token, bool defaultret) {
    // -1 marks an absent key here, so a stored -1 also gives defaultret.
    int value = engine::Prefs::GetInt(token, -1);
    if (value == -1) return defaultret;
    return value == 1;
}

bool UtilsTableData::Store(std::string_view key, const std::string& text) {
    return engine::Prefs::SetString(key, text);
}
