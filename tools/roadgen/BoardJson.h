#pragma once
// Pieces of the board layouts: named objects with a rect transform and a flat tint, in the layout format the
// app loads (a JSON tree of named objects with their components; references are paths from the root).

#include <nlohmann/json.hpp>
#include <string>

using Json = nlohmann::ordered_json;

class BoardJson {
public:
    static Json Object(const std::string& name, double x, double y, double w, double h);
    // An object drawn as a tinted rectangle.
    static Json Tile(const std::string& name, double x, double y, double size, const std::string& color);
    // An object showing sprite, turned by degrees about its centre; it takes no touches.
    static Json Picture(const std::string& name, double x, double y, double w, double h, const std::string& sprite,
                        double degrees);
    static void AddComponent(Json& object, Json component);
    static void AddChild(Json& object, Json child);
    // The text of a layout, as it is committed.
    static std::string Text(const Json& layout);
};
