#pragma once
// Short boards for games played to their end in scene tests, made from a shipped board's layout so they look
// the same. Snakes and ladders keeps the first seven cells, and cells 2 to 4 send a token on to the last one,
// so about two first rolls in three finish. Ludo keeps each seat road's first six ring cells and its final
// cell: a piece that has come in on a six finishes with a six or, through the jumps of positions 3 and 4, a
// two or a three; a one lands on an again cell and a four on a stop cell.

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace small_boards {

inline nlohmann::json Shipped(const std::string& path) {
    std::ifstream in(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content" / (path + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

// Runs edit on every component of that type in the layout tree.
inline void EachComponent(nlohmann::json& node, const std::string& type,
                          const std::function<void(nlohmann::json&)>& edit) {
    if (node.contains("components"))
        for (auto& c : node["components"])
            if (c.value("type", "") == type) edit(c);
    if (node.contains("children"))
        for (auto& child : node["children"]) EachComponent(child, type, edit);
}

inline nlohmann::json Snakes() {
    nlohmann::json board = Shipped("SnakeRoad/road0");
    EachComponent(board, "ChessRoad", [](nlohmann::json& road) {
        auto& grids = road["grids"];
        grids.erase(grids.begin() + 7, grids.end());
        road["jumpPaths"] = nlohmann::json::array({{{"x", 2}, {"y", 7}}, {{"x", 3}, {"y", 7}}, {{"x", 4}, {"y", 7}}});
        road["stopPaths"] = nlohmann::json::array();
        road["againPaths"] = nlohmann::json::array();
    });
    return board;
}

inline nlohmann::json Ludo() {
    nlohmann::json board = Shipped("LudoRoad/road0");
    EachComponent(board, "LudoChessRoad", [](nlohmann::json& road) {
        auto& grids = road["grids"];
        grids.erase(grids.begin() + 6, grids.end() - 1);
        road["jumpPaths"] = nlohmann::json::array({{{"x", 3}, {"y", 7}}, {{"x", 4}, {"y", 7}}});
        road["stopPaths"] = nlohmann::json::array({5});
        road["againPaths"] = nlohmann::json::array({2});
    });
    return board;
}

}  // namespace small_boards
