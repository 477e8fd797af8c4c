#pragma once
// The shipped race boards read straight from their layout files, as the road components will read them: each
// road's cells (paths from the layout root), its lists, and the plain road data the rules take, with the ring
// index of every ludo cell found by matching the cell against the ring's cells.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/board/common/ChessRoadData.h"

namespace road_files {

struct RoadFile {
    std::vector<std::string> grids;
    ChessRoadData data;
    int w = 0;
    std::string coreBuilder;
    std::string finalPoint;
};

struct BoardFile {
    std::string name;
    // Every object of the layout by its path, with the component types it has.
    std::map<std::string, std::set<std::string>> objects;
    // Base slots of each LudoCoreBulider, by the base's path.
    std::map<std::string, std::vector<std::string>> basePoses;
    // The ludo ring and seat roads, in seat order; or the one snakes road.
    std::optional<RoadFile> ring;
    std::vector<RoadFile> roads;

    bool HasObject(const std::string& path) const { return objects.contains(path); }
    bool Has(const std::string& path, const std::string& type) const {
        auto it = objects.find(path);
        return it != objects.end() && it->second.contains(type);
    }
};

inline std::filesystem::path ContentDir() {
    return std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content";
}

// The boards of a folder ("LudoRoad", "SnakeRoad") as resource paths, in name order.
inline std::vector<std::string> Shipped(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(ContentDir() / folder))
        if (e.path().extension() == ".json") out.push_back(folder + "/" + e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

namespace detail {

inline std::vector<std::string> Strings(const nlohmann::json& c, const char* key) {
    std::vector<std::string> out;
    for (const auto& v : c.value(key, nlohmann::json::array()))
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

inline std::vector<int> Ints(const nlohmann::json& c, const char* key) {
    std::vector<int> out;
    for (const auto& v : c.value(key, nlohmann::json::array()))
        if (v.is_number_integer()) out.push_back(v.get<int>());
    return out;
}

inline RoadFile Road(const nlohmann::json& c) {
    RoadFile r;
    r.grids = Strings(c, "grids");
    r.data.cellCount = static_cast<int>(r.grids.size());
    r.data.maxDice = c.value("maxDice", 6);
    for (const auto& j : c.value("jumpPaths", nlohmann::json::array()))
        r.data.jumpPaths.push_back({j.value("x", 0), j.value("y", 0)});
    r.data.stopPaths = Ints(c, "stopPaths");
    r.data.againPaths = Ints(c, "againPaths");
    r.w = c.value("w", 0);
    r.coreBuilder = c.value("coreBuilder", "");
    r.finalPoint = c.value("finalPoint", "");
    return r;
}

}  // namespace detail

// None when the file is missing or malformed.
inline std::optional<BoardFile> Load(const std::string& resource) {
    std::ifstream in(ContentDir() / (resource + ".json"));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json layout = nlohmann::json::parse(text.str(), nullptr, false);
    if (!layout.is_object()) return std::nullopt;

    BoardFile board;
    board.name = layout.value("name", "");
    std::map<std::string, nlohmann::json> roadComponents;
    std::vector<std::string> roadPaths;
    auto walk = [&](auto&& self, const nlohmann::json& node, const std::string& path) -> void {
        auto& types = board.objects[path];
        for (const auto& c : node.value("components", nlohmann::json::array())) {
            const std::string type = c.value("type", "");
            types.insert(type);
            if (type == "LudoCommonRoad") {
                board.ring = detail::Road(c);
                roadPaths = detail::Strings(c, "roads");
            } else if (type == "LudoChessRoad") {
                roadComponents[path] = c;
            } else if (type == "ChessRoad") {
                board.roads.push_back(detail::Road(c));
            } else if (type == "LudoCoreBulider") {
                board.basePoses[path] = detail::Strings(c, "poses");
            }
        }
        for (const auto& child : node.value("children", nlohmann::json::array())) {
            const std::string name = child.value("name", "");
            self(self, child, path.empty() ? name : path + "/" + name);
        }
    };
    walk(walk, layout, "");

    for (const std::string& p : roadPaths) {
        auto it = roadComponents.find(p);
        if (it == roadComponents.end()) continue;
        RoadFile road = detail::Road(it->second);
        for (const std::string& cell : road.grids) {
            auto at = std::find(board.ring->grids.begin(), board.ring->grids.end(), cell);
            road.data.ringIndex.push_back(at == board.ring->grids.end()
                                              ? -1
                                              : static_cast<int>(at - board.ring->grids.begin()));
        }
        board.roads.push_back(std::move(road));
    }
    return board;
}

}  // namespace road_files
