#pragma once
// The loaded rows of one table, in file order: TableList<Item>::inst().list (spelled ItemList::inst()).
// Read from "table/<Row::kTableName>" on first use and kept for the process; a missing resource gives an
// empty table, and asking again gives the same object. Rows are shared: every reader sees the same row
// objects, and a manager may keep them (TaskManager's filter removes rows from `list` itself).
//
// A row type provides the table name and how its fields are read:
//   struct Item { static constexpr std::string_view kTableName = "Item";
//                 int id = 0; std::string name;
//                 void Read(const TableRowReader& r) { r.Read("id", id); r.Read("name", name); } };

#include <memory>
#include <string_view>
#include <vector>

#include "core/entry/SingletonRegistry.h"
#include "core/data/TableLoader.h"

template <typename Row>
class TableList {
public:
    std::vector<std::shared_ptr<Row>> list;

    static TableList& inst() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<TableList>();
            TableLoader::Load(Row::kTableName, [&](const TableRowReader& reader) { slot->Append(reader); });
            SingletonRegistry::Track([] { Slot().reset(); });
        }
        return *slot;
    }

    // A table from a text in hand, outside the shared instance (tools, tests, benchmarks).
    static TableList FromText(std::string_view text) {
        TableList table;
        TableLoader::Parse(Row::kTableName, text, [&](const TableRowReader& reader) { table.Append(reader); });
        return table;
    }

private:
    void Append(const TableRowReader& reader) {
        auto row = std::make_shared<Row>();
        row->Read(reader);
        list.push_back(std::move(row));
    }
    static std::unique_ptr<TableList>& Slot() {
        static std::unique_ptr<TableList> instance;
        return instance;
    }
};
