/*
 * Turns the server's reply into rows and answers questions about them. The outer text is parsed
 * once for the rows, then each row's filterApp and pos strings are parsed again as JSON of their
 * own. Bad input costs only the part it sits in: a nested text gives an empty list, a row is
 * skipped, and only a reply without a list gives no rows at all.
 */
#include "services/house/InterpolateNew.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/data/TableRowReader.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"

namespace {

constexpr std::string_view kTable = "InterpolateNew";

bool InChinese() {
    const LanguageType type = LanguageManager::inst().languageType();
    return type == LanguageType::CN || type == LanguageType::HANT;
}

}  // namespace

bool InterpolateNewTemp::Holds(int value) const {
    return std::find(listInt.begin(), listInt.end(), value) != listInt.end();
}

// Parsing with exceptions off yields a discarded value on bad text, which is not an object and so
// ends in the same branch as a missing "listInt". Elements that are not integers are dropped: [1,
// "2", 3.5, 4] gives 1 and 4.
InterpolateNewTemp InterpolateNewTemp::FromText(std::string_view text) {
    InterpolateNewTemp temp;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto it = json.is_object() ? json.find("listInt") : json.end();
    if (it == json.end() || !it->is_array()) {
        // An empty text also gives an empty list, but without a log entry.
        if (!text.empty()) engine::LogError("InterpolateNew: not a place list: " + std::string(text));
        return temp;
    }
    for (const auto& value : *it)
        if (value.is_number_integer()) temp.listInt.push_back(value.get<int>());
    return temp;
}

const std::string& InterpolateNew::Title() const {
    return InChinese() ? cn : en;
}

const std::string& InterpolateNew::Description() const {
    return InChinese() ? des : des_en;
}

InterpolateNewList InterpolateNewList::FromText(std::string_view text) {
    InterpolateNewList result;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto rows = json.is_object() ? json.find("list") : json.end();
    if (rows == json.end() || !rows->is_array()) {
        engine::LogError("InterpolateNew: the reply holds no list");
        return result;
    }
    // Counts skipped rows too, so an index stays the row's position in the reply: if the second of
    // three rows is not an object, the readers get 0 and 2.
    int index = 0;
    for (const auto& object : *rows) {
        if (!object.is_object()) {
            engine::LogError("InterpolateNew: row " + std::to_string(index++) + " is not an object");
            continue;
        }
        auto row = std::make_shared<InterpolateNew>();
        const TableRowReader reader(kTable, index++, object);
        reader.Read("id", row->id);
        reader.Read("web", row->web);
        reader.Read("cn", row->cn);
        reader.Read("web_and", row->web_and);
        reader.Read("en", row->en);
        reader.Read("hant", row->hant);
        reader.Read("weight", row->weight);
        reader.Read("filterApp", row->filterApp_str);
        reader.Read("state", row->state);
        reader.Read("andID", row->andID);
        reader.Read("adIcon", row->adIcon);
        reader.Read("pos", row->pos_str);
        reader.Read("tapId", row->tapId);
        reader.Read("group", row->group);
        reader.Read("des", row->des);
        reader.Read("des_en", row->des_en);
        reader.Read("iAdC", row->iAdC);
        // Must follow the reads above, which fill the two strings. An empty filterApp holds no app
        // and so filters nothing, while an empty pos keeps the row out of every place except the
        // unfiltered list.
        row->filterApp = InterpolateNewTemp::FromText(row->filterApp_str);
        row->pos = InterpolateNewTemp::FromText(row->pos_str);
        result.list.push_back(std::move(row));
    }
    return result;
}
