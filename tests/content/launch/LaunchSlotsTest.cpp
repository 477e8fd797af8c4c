// A game is listed in the hub only once it can open: every catalogue row shipped with available 1 has all
// the slots its launch goes through filled in the app as it links. A row flipped on without its game, or
// with one of its slots left empty, is caught.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "hub/launchers/LaunchSlots.h"
#include "hub/slots/HubSlots.h"

namespace {

// "type: slot" for every missing slot of the rows listed in a catalogue table's text.
std::vector<std::string> MissingForListedRows(const nlohmann::json& table) {
    std::vector<std::string> out;
    for (const auto& row : table.at("list")) {
        if (row.value("available", 0) != 1) continue;
        const auto type = static_cast<OtherGameType>(row.at("id").get<int>());
        for (std::string_view slot : LaunchSlots::Missing(type))
            out.push_back(OtherGameTypeName(type) + ": " + std::string(slot));
    }
    return out;
}

nlohmann::json ShippedCatalogue() {
    std::ifstream in(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content/table/OtherGame.json");
    EXPECT_TRUE(in);
    return nlohmann::json::parse(in, nullptr, false);
}

nlohmann::json Flipped(nlohmann::json table, int id) {
    for (auto& row : table.at("list"))
        if (row.at("id") == id) row["available"] = 1;
    return table;
}

TEST(LaunchSlotsTest, EveryListedGameHasItsLaunchSlotsFilled) {
    const nlohmann::json table = ShippedCatalogue();
    ASSERT_TRUE(table.is_object());
    EXPECT_EQ(MissingForListedRows(table), std::vector<std::string>{});
}

TEST(LaunchSlotsTest, ARowFlippedWithoutItsGameIsCaught) {
    const nlohmann::json table = ShippedCatalogue();
    // The number patterns have no launcher at all.
    EXPECT_EQ(MissingForListedRows(Flipped(table, 10)), (std::vector<std::string>{"FindRule: <no launcher>"}));

    // Connect the dots with its window slot empty (this process only), then filled again.
    HubSlots::LinkNumberWindow::SetDataAndShow.Fill({});
    EXPECT_EQ(MissingForListedRows(Flipped(table, 11)),
              (std::vector<std::string>{"LinkLine: LinkNumberWindow::SetDataAndShow"}));
    HubSlots::LinkNumberWindow::SetDataAndShow.Fill([](int) {});

    // Every English game also needs the English group's window.
    HubSlots::EnglishGameGroupWindow::SetDataAndShow.Fill({});
    std::vector<std::string> english;
    for (const char* game : {"LearnUnit", "ListenUnit", "WriteUnit", "FindUnit", "LearnWord", "ListenWord",
                             "PicWordGame", "GuestWord", "WriteNumber"})
        english.push_back(std::string(game) + ": EnglishGameGroupWindow::SetDataAndShow");
    EXPECT_EQ(MissingForListedRows(table), english);
}

}  // namespace
