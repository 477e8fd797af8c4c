#pragma once
// A fresh engine on a real preferences file with the resources pointed at this folder's small English tables,
// and a recorder of the star changes in the order they arrive.

#include <filesystem>
#include <string>
#include <vector>

#include "core/table/OtherGame.h"
#include "engine/resources/Resources.h"
#include "games/english/data/EnglishGameMgr.h"
#include "tests/core/CoreFixture.h"

inline std::filesystem::path EnglishFixtureTables() {
    return std::filesystem::path(BRAMBLY_SOURCE_DIR) / "tests/games/english/data/fixtures";
}

class EnglishDataFixture : public CoreFixture {
protected:
    EnglishDataFixture() : previous_(engine::Resources::root()) { engine::Resources::SetRoot(EnglishFixtureTables()); }
    ~EnglishDataFixture() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(previous_);
    }

    // Init, then records every OnStarChange as "game,id,id2".
    EnglishGameMgr& Start() {
        auto& mgr = EnglishGameMgr::inst();
        mgr.Init();
        mgr.OnStarChange.Add(this, &EnglishDataFixture::Record);
        return mgr;
    }
    void Record(int game, int id, int id2) {
        changes.push_back(std::to_string(game) + "," + std::to_string(id) + "," + std::to_string(id2));
    }

    // Lists or hides a game in the loaded catalogue rows, as a test does before the hub starts.
    static void SetAvailable(int game, int available) {
        for (auto& row : OtherGameList::inst().list)
            if (row->id == game) row->available = available;
    }

    std::vector<std::string> changes;

private:
    std::filesystem::path previous_;
};
