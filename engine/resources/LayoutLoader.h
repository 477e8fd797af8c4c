#pragma once
// The layout format: a JSON tree of named objects, each with its components and their properties.
//
//   { "name": "messageBox", "active": true, "tag": "Untagged", "layer": 5,
//     "components": [ { "type": "RectTransform", "sizeDelta": [800, 500] },
//                     { "type": "Image", "sprite": "UI/common/panel", "color": "#ffffff" } ],
//     "children": [ { "name": "title", ... },
//                   { "layout": "UI/closeButton", "name": "btnClose", "components": [ overrides ] } ] }
//
// A child with "layout" copies another layout in its place; its own name, active flag and component entries
// override the copy's root (entries for a class the root lacks add it). An entry for a class the object
// already has edits that component, unless it says "add": true, which adds another. References between objects are
// paths from this layout's root. Errors (bad JSON, unknown class or property, wrong types, missing paths)
// are logged with the layout and object path; the rest of the layout still loads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// An asset a layout's properties name: its type ("Sprite") and resource path.
struct NamedAsset {
    std::string_view type;
    std::string path;
    bool operator==(const NamedAsset&) const = default;
};

class LayoutLoader {
public:
    // Runs before a layout is built with the assets its component properties name (each once), to load them
    // ahead together; the render module decodes the pictures on worker threads.
    using Prefetch = std::function<void(const std::vector<NamedAsset>& assets)>;
    // Returns the one it replaces (tests build without it to compare).
    static Prefetch SetPrefetch(Prefetch prefetch);
    static std::vector<NamedAsset> AssetsNamedBy(const nlohmann::json& root);

    // Null (logged) for malformed JSON or a root that is not an object.
    static std::unique_ptr<GameObject> FromText(std::string_view text, std::string_view layoutPath);
    static std::unique_ptr<GameObject> FromJson(const nlohmann::json& root, std::string_view layoutPath);
};

}  // namespace engine
