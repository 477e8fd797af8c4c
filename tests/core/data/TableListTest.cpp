/*
 * Checks how TableList turns a row type into a list of shared rows, first on small fixture tables
 * and then on the tables the app ships. A row type supplies a table name and a Read method; the
 * list fills one object per row and reports bad input to the log. A LogCapture has to exist before
 * the first inst() of a table, because the rows are read once and their errors come only then.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/data/TableList.h"
#include "core/table/Item.h"
#include "core/table/RedPoint.h"
#include "core/table/Task.h"
#include "core/table/TaskClassify.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "tests/core/CoreFixture.h"

namespace {

// The defaults are part of the test. A member that is absent, null or of the wrong type leaves its
// field untouched, so an id of -1 or the name "unnamed" shows that nothing was read.
struct Typed {
    static constexpr std::string_view kTableName = "Typed";
    int id = -1;
    std::string name = "unnamed";
    float weight = 0;
    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("weight", weight);
    }
};
// Inherits the fields and Read but hides the table name. As a distinct template argument it also
// gets a list of its own.
struct Broken : Typed {
    static constexpr std::string_view kTableName = "Broken";
};
struct NoList : Typed {
    static constexpr std::string_view kTableName = "NoList";
};
struct Missing : Typed {
    static constexpr std::string_view kTableName = "Missing";
};

// Points the resources at this folder's fixtures for the test's lifetime.
class TableFixture : public CoreFixture {
protected:
    TableFixture() : previous_(engine::Resources::root()) {
        engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "tests/core/data/fixtures");
    }
    // Loaded resources are dropped before the old root returns, so fixture tables do not stay
    // loaded for later tests.
    ~TableFixture() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(previous_);
    }

private:
    std::filesystem::path previous_;
};

TEST_F(TableFixture, MissingTableIsOneEmptyObjectSilently) {
    engine::testing::LogCapture log;
    auto& first = TableList<Missing>::inst();
    EXPECT_TRUE(first.list.empty());
    EXPECT_EQ(&TableList<Missing>::inst(), &first);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(TableFixture, MalformedTablesAreEmptyWithOneErrorNamingThem) {
    const std::pair<std::size_t (*)(), const char*> cases[] = {
        {[] { return TableList<Broken>::inst().list.size(); }, "table/Broken"},
        {[] { return TableList<NoList>::inst().list.size(); }, "table/NoList"},
    };
    for (const auto& [rows, name] : cases) {
        // A fresh capture for each table makes the expected single error belong to that table
        // alone, even after two calls.
        engine::testing::LogCapture log;
        EXPECT_EQ(rows(), 0u) << name;
        EXPECT_EQ(rows(), 0u) << name;  // not read again
        ASSERT_EQ(log.errors().size(), 1u) << name;
        EXPECT_NE(log.errors()[0].find(name), std::string::npos) << log.errors()[0];
    }
}

TEST_F(TableFixture, WrongTypesKeepDefaultsAndRowsKeepFileOrder) {
    engine::testing::LogCapture log;
    const auto& rows = TableList<Typed>::inst().list;
    ASSERT_EQ(rows.size(), 4u);  // the row that is not an object is skipped
    EXPECT_EQ(rows[0]->id, 3);
    EXPECT_EQ(rows[0]->name, "first");
    EXPECT_FLOAT_EQ(rows[0]->weight, 1.5f);
    EXPECT_EQ(rows[1]->id, -1);
    EXPECT_EQ(rows[1]->name, "unnamed");
    EXPECT_FLOAT_EQ(rows[1]->weight, 0);
    EXPECT_EQ(rows[2]->id, 5);  // 5.0 is a whole number; unknown members are ignored
    EXPECT_EQ(rows[3]->id, -1);  // null reads as absent
    EXPECT_EQ(rows[3]->name, "unnamed");
    EXPECT_FLOAT_EQ(rows[3]->weight, 2);
    EXPECT_EQ(log.errors().size(), 4u);  // three wrong types, one row that is not an object
    // Row numbers in messages start at 0 and count skipped rows too: row 2 is dropped, so rows[2]
    // is row 3 of the file.
    EXPECT_TRUE(log.HasError("table/Typed row 1: \"id\""));
    EXPECT_TRUE(log.HasError("table/Typed row 2 is not an object"));
}

class ShippedTables : public CoreFixture {};

TEST_F(ShippedTables, LoadWithoutErrorsAndShareRowsWithEveryReader) {
    engine::testing::LogCapture log;
    EXPECT_FALSE(ItemList::inst().list.empty());
    EXPECT_FALSE(TaskList::inst().list.empty());
    EXPECT_FALSE(TaskClassifyList::inst().list.empty());
    EXPECT_FALSE(RedPointList::inst().list.empty());
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(ItemList::inst().list.front()->id, 20001);  // file order

    // A row changed by one reader is changed for all.
    ItemList::inst().list.front()->name = "changed";
    EXPECT_EQ(ItemList::inst().list.front()->name, "changed");
    int loads = engine::Resources::loadCount();
    // Further calls must leave the load count alone, since the rows are kept after the first read.
    for (int i = 0; i < 10; ++i) ItemList::inst();
    EXPECT_EQ(engine::Resources::loadCount(), loads);
}

// FromText parses the text it is handed, so no resource root has to be set up.
TEST(TableFromText, ParsesAText) {
    auto table = TableList<Typed>::FromText(R"({"list": [{"id": 1}, {"id": 2, "name": "b"}]})");
    ASSERT_EQ(table.list.size(), 2u);
    EXPECT_EQ(table.list[1]->name, "b");
}

}  // namespace
