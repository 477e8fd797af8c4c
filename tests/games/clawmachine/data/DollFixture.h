#pragma once
// A fresh headless engine (its own prefs file, virtual clock, device clock frozen at a fixed date) with
// claw-machine tables of the test's own in a temporary content folder, and fresh singletons.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/entry/SingletonRegistry.h"
#include "core/table/OtherGameSkins.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "games/clawmachine/data/DollMgr.h"

namespace doll_fixture {

// Group 1: dolls 11 and 12; group 2: doll 21. Egg 1: coins 10, group 1 20; egg 2: group 2 only. Machine 1: eggs
// 1 and 2 by 10/20, 1800 s, 4 eggs a refill, 20 coins a paid refill.
inline const char* const kDolls = R"({"list":[
  {"id":12,"name":"b","path":"pic/animals","spName":"dog","group":1,"transfer_item":20003,"transfer_val":3},
  {"id":21,"name":"c","path":"pic/animals","spName":"lion","group":2,"transfer_item":20003,"transfer_val":5},
  {"id":11,"name":"a","path":"pic/animals","spName":"cat","group":1,"transfer_item":20003,"transfer_val":3}]})";
inline const char* const kEggs = R"({"list":[
  {"id":1,"path":"clawmachine/egg1","group":"{\"rate\":[{\"num\":0,\"rate\":10},{\"num\":1,\"rate\":20}]}"},
  {"id":2,"path":"clawmachine/egg2","group":"{\"rate\":[{\"num\":2,\"rate\":1}]}"}]})";
inline const char* const kMechines = R"({"list":[
  {"id":1,"path":"clawmachine/mechine1","eggs":"{\"eggs\":[{\"num\":1,\"rate\":10},{\"num\":2,\"rate\":20}]}",
   "freshTime":1800,"cost_item":20003,"cost_val":20,"fresh_count":4}]})";

// 2024-03-01 09:00 UTC.
inline const engine::WallClock::Clock::time_point kDeviceNow{std::chrono::seconds(1709283600)};

inline std::shared_ptr<OtherGameSkins> Skin(int id, const std::string& ext, int price = 0) {
    auto skin = std::make_shared<OtherGameSkins>();
    skin->id = id;
    skin->key = "DOLL_HEAD_" + std::to_string(id);
    skin->group = DollMgr::headSkinGroup;
    skin->unlock_item = 20003;
    skin->unlock_value = price;
    skin->ext = ext;
    return skin;
}

inline DollMgr::SkinList DefaultSkins() {
    return {Skin(1, R"({"path":"pic/heads","sp":"cat"})"), Skin(2, R"({"path":"pic/heads","sp":"fox"})", 30)};
}

class DollFixture : public ::testing::Test {
protected:
    DollFixture() { Restart(); }
    ~DollFixture() override {
        engine::Resources::SetRoot(savedRoot_);
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::WallClock::Reset();
    }

    // A new process on the same data folder: fresh singletons, the store reopened, the device clock where it is.
    void Restart() {
        engine::Resources::SetRoot(savedRoot_);
        auto now = engine::WallClock::isFrozen() ? engine::WallClock::Now() : kDeviceNow;
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::testing::HarnessOptions options;
        options.dataDir = data_.path();
        harness = std::make_unique<engine::testing::Harness>(options);
        engine::WallClock::Set(now);
        engine::Resources::SetRoot(content_.path());
    }

    void Tables(const std::string& dolls = kDolls, const std::string& eggs = kEggs,
                const std::string& mechines = kMechines) {
        Write("Doll", dolls);
        Write("DollEgg", eggs);
        Write("DollMechine", mechines);
    }

    // The skins become "table/OtherGameSkins", which the hub's skin catalogue reads.
    DollMgr& Init(const DollMgr::SkinList& skins = DefaultSkins()) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& skin : skins)
            list.push_back({{"id", skin->id},
                            {"unlock_item", skin->unlock_item},
                            {"unlock_value", skin->unlock_value},
                            {"group", skin->group},
                            {"key", skin->key},
                            {"ext", skin->ext}});
        Write("OtherGameSkins", nlohmann::json{{"list", list}}.dump());
        DollMgr& mgr = DollMgr::inst();
        mgr.Init();
        return mgr;
    }

    std::unique_ptr<engine::testing::Harness> harness;

private:
    void Write(const char* table, const std::string& text) {
        std::filesystem::create_directories(content_.path() / "table");
        std::ofstream(content_.path() / "table" / (std::string(table) + ".json"), std::ios::binary) << text;
    }

    engine::testing::TempDir data_;
    engine::testing::TempDir content_;
    std::filesystem::path savedRoot_ = engine::Resources::root();
};

}  // namespace doll_fixture
