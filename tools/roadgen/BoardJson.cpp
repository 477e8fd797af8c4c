/*
 * Builds the JSON nodes of a board layout and turns the finished tree into text. Object makes the
 * bare node, Tile and Picture each start from it and append an Image, and AddComponent and
 * AddChild hang further parts on a node.
 */
#include "BoardJson.h"

#include <cmath>
#include <utility>

namespace {

// Whole numbers are written without a fraction.
Json Number(double v) {
    // 38.0 becomes the integer 38, while 38.5 stays a double; without the cast the library would
    // print 38.0.
    return v == std::floor(v) ? Json(static_cast<long long>(v)) : Json(v);
}

}  // namespace

Json BoardJson::Object(const std::string& name, double x, double y, double w, double h) {
    Json o;
    o["name"] = name;
    o["layer"] = 5;
    o["components"] = Json::array(
        {Json{{"type", "RectTransform"}, {"anchoredPosition", {Number(x), Number(y)}},
              {"sizeDelta", {Number(w), Number(h)}}}});
    return o;
}

Json BoardJson::Tile(const std::string& name, double x, double y, double size, const std::string& color) {
    Json o = Object(name, x, y, size, size);
    AddComponent(o, Json{{"type", "Image"}, {"color", color}, {"raycastTarget", false}});
    return o;
}

Json BoardJson::Picture(const std::string& name, double x, double y, double w, double h, const std::string& sprite,
                        double degrees) {
    Json o = Object(name, x, y, w, h);
    // Relies on Object putting the RectTransform first. The angle keeps one decimal, so -26.565 is
    // written as -26.6.
    o["components"][0]["rotation"] = Number(std::round(degrees * 10) / 10);
    AddComponent(o, Json{{"type", "Image"}, {"sprite", sprite}, {"raycastTarget", false}});
    return o;
}

void BoardJson::AddComponent(Json& object, Json component) {
    object["components"].push_back(std::move(component));
}

void BoardJson::AddChild(Json& object, Json child) {
    if (!object.contains("children")) object["children"] = Json::array();
    object["children"].push_back(std::move(child));
}

std::string BoardJson::Text(const Json& layout) {
    return layout.dump(1) + "\n";
}
