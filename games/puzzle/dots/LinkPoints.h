#pragma once
// The connect-the-dots model file "LinkPoint/models": pictures, each with its dots in order.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct LinkPointBaseData {
    float x = 0;
    float y = 0;
    int id = 0;  // 0-based order of the dot
};

struct LinkPoints {
    std::vector<LinkPointBaseData> points;
    std::string path;  // the finished picture in the named-sprite catalogue
    std::string name;
    int type = 0;
    int height = 0;
    int width = 0;
};

struct LinkPointModels {
    std::vector<LinkPoints> models;
};

// Members by name; absent or null ones keep their defaults.
void from_json(const nlohmann::json& j, LinkPointBaseData& d);
void from_json(const nlohmann::json& j, LinkPoints& d);
void from_json(const nlohmann::json& j, LinkPointModels& d);
