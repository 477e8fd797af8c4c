// The packaged claw-machine tables keep the limits the draws rely on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"
#include "games/clawmachine/data/DollMgr.h"
#include "games/clawmachine/rules/DollRateDraw.h"

namespace {

std::set<std::string> SheetSprites(const std::string& sheet) {
    std::ifstream in(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content" / (sheet + ".sheet.json"));
    std::set<std::string> names;
    // With exceptions turned off, a missing or malformed sheet gives a discarded value. The set is
    // then empty, and the sprite check below fails for each doll by name.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) return names;
    for (const auto& sprite : json.value("sprites", nlohmann::json::array())) names.insert(sprite.value("name", ""));
    return names;
}

class DollTablesTest : public ::testing::Test {
protected:
    DollTablesTest() {
        // A fresh registry is needed because DollMgr loads once per instance; one left from an
        // earlier test would keep that test's tables.
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>();
        engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
    }
    ~DollTablesTest() override {
        // The resource root is shared by the whole process, so it is put back for tests that use
        // another one.
        engine::Resources::SetRoot(savedRoot_);
        harness.reset();
        SingletonRegistry::ResetForTests();
    }
    std::unique_ptr<engine::testing::Harness> harness;

private:
    // Member initialisers run before the constructor body, so this reads the root before SetRoot
    // replaces it. Assigning it in the body after that call would save the wrong path.
    std::filesystem::path savedRoot_ = engine::Resources::root();
};

TEST_F(DollTablesTest, PackagedTablesHoldTogether) {
    engine::testing::LogCapture log;
    DollMgr& mgr = DollMgr::inst();
    mgr.Init();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    // 24 dolls of "pic/animals" in groups 1-4 of 10, 7, 5 and 2; an owned one pays 3, 5, 8 or 12 coins.
    const std::set<std::string> animals = SheetSprites("pic/animals");
    const std::map<int, std::pair<std::size_t, int>> groups = {{1, {10, 3}}, {2, {7, 5}}, {3, {5, 8}}, {4, {2, 12}}};
    EXPECT_EQ(mgr.dollById.size(), 24u);
    EXPECT_EQ(mgr.dollByGroup.size(), groups.size());
    for (const auto& [group, dolls] : mgr.dollByGroup) {
        // Together with the equal sizes above, this proves that the two sets of groups are the
        // same. It also has to stop the test, since at() below would throw for an unknown group.
        ASSERT_TRUE(groups.contains(group)) << group;
        EXPECT_EQ(dolls.size(), groups.at(group).first) << "group " << group;
        for (const auto& doll : dolls) {
            EXPECT_EQ(doll->path, "pic/animals") << doll->id;
            EXPECT_TRUE(animals.contains(doll->spName)) << doll->spName;
            EXPECT_EQ(doll->transfer_item, DollMgr::kCoinItem) << doll->id;
            EXPECT_EQ(doll->transfer_val, groups.at(group).second) << doll->id;
        }
    }

    // Four eggs, coins in the first two only; every group they name has dolls.
    ASSERT_EQ(mgr.dollEggDatas.size(), 4u);
    for (const auto& [id, egg] : mgr.dollEggDatas) {
        ASSERT_FALSE(egg->groupRate.empty()) << id;
        bool coins = false;
        for (const RateInt& g : egg->groupRate) {
            // A zero weight is not harmless here: an opening takes the first sum that is at least
            // r, so a leading entry of weight 0 would still win at r = 0.
            EXPECT_GT(g.rate, 0) << "egg " << id;
            // Group 0 stands for coins and has no dolls, so it is not looked up in dollByGroup.
            if (g.num == 0) {
                coins = true;
            } else {
                EXPECT_TRUE(mgr.dollByGroup.contains(g.num)) << "egg " << id << " group " << g.num;
            }
        }
        // Checks both directions: eggs 1 and 2 must offer coins, and eggs 3 and 4 must not.
        EXPECT_EQ(coins, id <= 2) << "egg " << id;
    }

    // Machine 1: 1800 s, 12 eggs a refill of known eggs, 20 coins a paid refill.
    ASSERT_EQ(mgr.mechines.size(), 1u);
    auto machine = mgr.GetMechine(1);
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->path, "clawmachine/mechine1");
    EXPECT_EQ(machine->freshTime, 1800);
    EXPECT_EQ(machine->fresh_count, 12);
    EXPECT_EQ(machine->cost_item, DollMgr::kCoinItem);
    EXPECT_EQ(machine->cost_val, 20);
    // An id without an egg row would put an egg in the machine that cannot be opened.
    for (const RateInt& e : mgr.mechineRate.at(1)) EXPECT_TRUE(mgr.GetEgg(e.num)) << e.num;
    engine::Random::InitState(1);
    EXPECT_EQ(mgr.ProduceEggs(machine).size(), 12u);
    // Checked again because the refill draw can log errors of its own after a load without any.
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
