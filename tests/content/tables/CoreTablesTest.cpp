// The authored task, task-type, badge and item tables hold together: every reference names a row.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The expectations here don't stop the caller: a file that fails to parse is reported, then yields
// an empty array, so loops over the rows simply do nothing.
nlohmann::json Rows(const char* table) {
    std::ifstream in(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content/table" / (std::string(table) + ".json"));
    EXPECT_TRUE(in) << table;
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    EXPECT_TRUE(root.is_object() && root.contains("list") && root["list"].is_array()) << table;
    return root.is_object() ? root.value("list", nlohmann::json::array()) : nlohmann::json::array();
}

// A repeated id is reported and dropped, so the returned set can be smaller than the table.
std::set<int> UniqueIds(const nlohmann::json& rows, const char* table) {
    std::set<int> ids;
    for (const auto& row : rows) EXPECT_TRUE(ids.insert(row.at("id").get<int>()).second) << table << " id " << row["id"];
    return ids;
}

TEST(CoreTables, EveryTaskTypeHasATitleWithBothPlaceholders) {
    auto types = Rows("TaskClassify");
    std::set<int> ids = UniqueIds(types, "TaskClassify");
    std::set<int> expected;
    for (int t = 1; t <= 18; ++t) expected.insert(t);
    // Comparing whole sets catches a gap in 1 to 18 as well as an extra type 19.
    EXPECT_EQ(ids, expected);
    for (const auto& row : types) {
        std::string desc = row.at("desc");
        EXPECT_NE(desc.find("{0}"), std::string::npos) << desc;
        EXPECT_NE(desc.find("{1}"), std::string::npos) << desc;
        EXPECT_FALSE(row.at("desc2").get<std::string>().empty()) << row["id"];
    }
}

TEST(CoreTables, TasksNameKnownTypesAndRewardsWithRisingTargets) {
    std::set<int> items = UniqueIds(Rows("Item"), "Item");
    std::set<int> types = UniqueIds(Rows("TaskClassify"), "TaskClassify");
    for (int currency : {20001, 20002, 20003}) EXPECT_TRUE(items.contains(currency)) << currency;
    auto tasks = Rows("Task");
    // The returned set isn't needed; the call is made for its duplicate check.
    UniqueIds(tasks, "Task");
    std::map<int, int> lastTarget;
    int diamondRewards = 0;
    for (const auto& task : tasks) {
        int id = task.at("id"), type = task.at("type"), value = task.at("value"), reward = task.at("rewardId");
        EXPECT_TRUE(types.contains(type)) << "task " << id;
        EXPECT_TRUE(items.contains(reward)) << "task " << id << " reward " << reward;
        EXPECT_GT(task.at("rewardCount").get<int>(), 0) << "task " << id;
        // A type not met before reads as 0, so its first target must be positive. Targets 5, 10,
        // 10 fail at the third, and tasks of other types may stand between them.
        EXPECT_GT(value, lastTarget[type]) << "task " << id << ": targets of a type rise in table order";
        lastTarget[type] = value;
        diamondRewards += reward == 20001 ? 1 : 0;
    }
    EXPECT_EQ(lastTarget.size(), types.size());  // every type has tasks
    // Strictly more than half: of 10 tasks, 5 diamond rewards give 10 > 10 and fail, while 6 pass.
    EXPECT_GT(diamondRewards * 2, static_cast<int>(tasks.size()));
}

TEST(CoreTables, BadgesFormATree) {
    auto rows = Rows("RedPoint");
    std::set<int> ids = UniqueIds(rows, "RedPoint");
    std::map<int, int> parent;
    for (const auto& row : rows) {
        int id = row.at("id"), p = row.at("parent");
        // A parent of 0 or less marks a root. Roots stay out of the map, which is what ends the
        // climb below.
        if (p > 0) {
            EXPECT_TRUE(ids.contains(p)) << "badge " << id << " names a missing parent " << p;
            parent[id] = p;
        }
    }
    for (int id : ids) {  // walking up always ends at a root
        std::set<int> seen;
        // With 5 under 6 and 6 under 5, the climb inserts 5, then 6, then fails on 5 again. The
        // check has to be fatal, because a loop would otherwise keep the climb going forever.
        for (int at = id; parent.contains(at); at = parent[at]) {
            ASSERT_TRUE(seen.insert(at).second) << "badge " << id << " is in a loop";
        }
    }
    EXPECT_TRUE(ids.contains(4));   // achievements
    EXPECT_TRUE(ids.contains(49));  // dinosaurs
    EXPECT_FALSE(parent.contains(4));
}

}  // namespace
