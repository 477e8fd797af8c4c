#pragma once
// The text formats of saved progress in the preferences store. Devices already hold these texts, so reader
// and writer match them byte for byte:
//   integer list  every value followed by "|":            [3, 10, -1] <-> "3|10|-1|", [] <-> ""
//   integer map   every entry as key "," value "|", in the map's order: {0: 120, 2: 5} <-> "0,120|2,5|"
// Reading always drops the last "|"-piece (so "1|2" reads [1]); a piece that is not a number reads 0; a
// map piece without "," is skipped. Flags are integers, 1 true, 0 false.

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/OrderedDict.h"

class UtilsTableData {
public:
    static constexpr char token1 = '|';
    static constexpr char token2 = ',';

    template <typename T>
    static std::string ListToString(const std::vector<T>& list) {
        std::ostringstream out;
        for (const auto& item : list) out << item << token1;
        return out.str();
    }
    template <typename Map>
    static std::string MapToString(const Map& datas) {
        std::ostringstream out;
        for (const auto& [key, value] : datas) out << key << token2 << value << token1;
        return out.str();
    }

    // Store the list or map text under key, replacing what was there. False when the store refused it.
    template <typename T>
    static bool SaveDatas(std::string_view key, const std::vector<T>& list) {
        return Store(key, ListToString(list));
    }
    template <typename K, typename V>
    static bool SaveDatas(std::string_view key, const OrderedDict<K, V>& datas) {
        return Store(key, MapToString(datas));
    }

    static std::vector<int> GetIntListFromString(std::string_view str);
    // An empty key stands for none: nullopt with canReturnNull, else an empty list. With canReturnNull an
    // absent or empty stored text also gives nullopt.
    static std::optional<std::vector<int>> GetIntListFromCache(std::string_view key, bool canReturnNull);
    static OrderedDict<int, int> GetIntIntDatasFromString(std::string_view str);
    static OrderedDict<int, int> GetIntIntDatasFromCache(std::string_view key);

    static void SaveBool(std::string_view token, bool flag);
    // An absent key gives defaultret; 1 gives true; any other stored value false.
    static bool GetBool(std::string_view token, bool defaultret);

    // The decimal integer of a piece, 0 when it is not one (surrounding blanks and a sign allowed).
    static int ParseIntOrZero(std::string_view piece);

private:
    static bool Store(std::string_view key, const std::string& text);
};
