/*
 * Parses a table's JSON text and calls a handler once for each object row, with a reader that
 * copies typed members into fields. Load fetches the text from the resources and passes it to
 * Parse, which can also be used alone. Wrong types are logged and passed over: a bad member leaves
 * its field unchanged, a bad row is dropped, and the remaining rows are still read.
 */
#include "core/data/TableLoader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"

const nlohmann::json* TableRowReader::Member(std::string_view member) const {
    auto it = object_.find(member);
    // An absent member and an explicit null are treated alike: the field keeps its default and
    // nothing is logged.
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

void TableRowReader::WrongType(std::string_view member, std::string_view expected) const {
    engine::LogError(engine::Concat("Tables: table/", table_, " row ", row_, ": \"", member, "\" is not ", expected,
                                    "; keeping the default"));
}

void TableRowReader::Read(std::string_view member, int& field) const {
    const nlohmann::json* j = Member(member);
    if (!j) return;
    if (j->is_number_integer()) {
        // Read as a wider type so that the range can be tested before narrowing: 3000000000 is
        // logged and the default kept.
        auto value = j->get<long long>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            field = static_cast<int>(value);
            return;
        }
    } else if (j->is_number_float()) {
        double value = j->get<double>();
        // Whole numbers written as floats pass, so 3.0 gives 3, while 3.5 falls through to the
        // log; the magnitude test keeps the cast within int.
        if (std::trunc(value) == value && std::abs(value) <= std::numeric_limits<int>::max()) {
            field = static_cast<int>(value);
            return;
        }
    }
    WrongType(member, "a whole number");
}

void TableRowReader::Read(std::string_view member, float& field) const {
    const nlohmann::json* j = Member(member);
    if (!j) return;
    if (j->is_number()) {
        field = j->get<float>();
        return;
    }
    WrongType(member, "a number");
}

void TableRowReader::Read(std::string_view member, std::string& field) const {
    const nlohmann::json* j = Member(member);
    if (!j) return;
    if (j->is_string()) {
        field = j->get<std::string>();
        return;
    }
    WrongType(member, "a text");
}

void TableLoader::Load(std::string_view name, const RowFn& onRow) {
    std::string path = "table/" + std::string(name);
    auto asset = engine::Resources::TryLoad<engine::TextAsset>(path);
    if (!asset || asset->text.empty()) return;
    Parse(name, asset->text, onRow);
}

void TableLoader::Parse(std::string_view name, std::string_view text, const RowFn& onRow) {
    if (text.empty()) return;
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        engine::LogError(engine::Concat("Tables: table/", name, " is not valid JSON; the table is empty"));
        return;
    }
    auto list = root.is_object() ? root.find("list") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        engine::LogError(engine::Concat("Tables: table/", name, " has no array \"list\"; the table is empty"));
        return;
    }
    int index = 0;
    for (const auto& row : *list) {
        if (row.is_object()) {
            onRow(TableRowReader(name, index, row));
        } else {
            engine::LogError(engine::Concat("Tables: table/", name, " row ", index, " is not an object; skipped"));
        }
        // Counts skipped rows too, so the row number in a log is the zero-based position in the
        // file's list.
        ++index;
    }
}
