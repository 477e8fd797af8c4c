/*
 * Turns a JSON layout into a detached tree of game objects. FromText parses and hands over to
 * FromJson, which first scans the tree for the assets its properties name, passes them to the
 * prefetch hook, and only then builds. Building goes depth first, each object's components before
 * its children, and a nested layout is loaded through Resources, which comes back here for a
 * layout it does not hold yet. References wait in a fixup list until the whole tree exists. The
 * prefetch hook is the one state that outlives a call.
 */
#include "engine/resources/LayoutLoader.h"

#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"

namespace engine {
namespace {

// Compared with the depth of the entry within its own layout's tree; a nested layout starts again
// from 0.
constexpr int kMaxNesting = 16;

// Builds one layout. The context is shared by all nodes and carries the object path, class and
// property that errors report, so each step has to set them before it reads anything.
class Builder {
public:
    Builder(std::string_view layoutPath) { ctx_.layoutPath = std::string(layoutPath); }

    std::unique_ptr<GameObject> Build(const nlohmann::json& node) {
        auto root = BuildNode(node, "", 0);
        if (!root) return nullptr;
        // Fixups run after the whole tree is built, because a reference may point to an object
        // that comes later in the JSON. They need the root set, as reference paths start there.
        ctx_.root = root.get();
        for (auto& fix : ctx_.fixups) fix(ctx_);
        ctx_.fixups.clear();
        return root;
    }

private:
    // Returns null only for an entry that is not an object; other errors leave the node in place
    // with whatever could be read. The root has depth 0.
    std::unique_ptr<GameObject> BuildNode(const nlohmann::json& node, const std::string& parentPath, int depth) {
        if (!node.is_object()) {
            ctx_.objectPath = parentPath;
            ctx_.Error("an object entry must be a JSON object");
            return nullptr;
        }
        std::string name = node.value("name", std::string());
        std::unique_ptr<GameObject> go;
        if (auto nested = node.find("layout"); nested != node.end() && nested->is_string()) {
            go = Nested(nested->get<std::string>(), depth);
        }
        // A nested layout that failed to load still gives an object, so its children and component
        // entries are kept.
        if (!go) go = GameObject::CreateDetached(name.empty() ? "GameObject" : name);
        if (!name.empty()) go->SetName(name);
        // The root's path is empty, so paths leave its name out: a child "title" is "title", and
        // its own child "icon" is "title/icon". The object's name is used, not the entry's, since
        // a copied layout may have supplied it.
        std::string path = parentPath.empty() ? (depth == 0 ? "" : go->name()) : parentPath + "/" + go->name();
        ctx_.objectPath = path;
        ctx_.className.clear();
        ctx_.property.clear();

        if (auto it = node.find("active"); it != node.end()) {
            bool active = true;
            if (PropertyTraits<bool>::Read(*it, active, ctx_)) go->SetActive(active);
        }
        // A tag or layer of the wrong type is skipped without a message.
        if (auto it = node.find("tag"); it != node.end() && it->is_string()) go->SetTag(it->get<std::string>());
        if (auto it = node.find("layer"); it != node.end() && it->is_number_integer()) go->SetLayer(it->get<int>());

        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                ctx_.Error("\"components\" must be a list");
            } else {
                for (const auto& entry : *it) ReadComponent(*go, entry, path);
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                ctx_.objectPath = path;
                ctx_.Error("\"children\" must be a list");
            } else {
                for (const auto& child : *it) {
                    auto built = BuildNode(child, path, depth + 1);
                    // A child that could not be built is dropped and its siblings still load.
                    if (built) go->AdoptDetachedChild(std::move(built));
                }
            }
        }
        return go;
    }

    // LoadLayout keeps ownership of the template and returns the same one each time, so the
    // entry's overrides must go to a clone. On null the caller makes a plain object.
    std::unique_ptr<GameObject> Nested(const std::string& layout, int depth) {
        if (depth >= kMaxNesting) {
            ctx_.Error("objects nested too deep");
            return nullptr;
        }
        GameObject* templ = Resources::LoadLayout(layout);
        if (!templ) return nullptr;
        return CloneDetached(templ);
    }

    // A bad entry is logged and skipped, and the object's other components are still read.
    void ReadComponent(GameObject& go, const nlohmann::json& entry, const std::string& path) {
        ctx_.objectPath = path;
        ctx_.className.clear();
        ctx_.property.clear();
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            ctx_.Error("a component entry needs a \"type\"");
            return;
        }
        std::string type = entry["type"].get<std::string>();
        ctx_.className = type;
        if (!ComponentRegistry::Find(type)) {
            ctx_.Error("unknown component class; skipped");
            return;
        }
        // An entry for a class the object already has (a transform, or a nested layout's root) edits it;
        // "add": true adds another one (two tweens of one kind on an object).
        const bool add = entry.contains("add") && entry["add"].is_boolean() && entry["add"].get<bool>();
        Component* target = add ? nullptr : go.GetComponent(type);
        // The class name must match exactly: a component that GetComponent returns under another
        // class name is left alone and a new one is added.
        if (!target || target->ClassName() != type) target = go.AddComponent(type);
        if (!target) return;
        ComponentRegistry::Read(*target, entry, ctx_);
    }

    LayoutContext ctx_;
};

// The assets the builder's property reads will load, found by the same walk: object nodes, their component
// entries of classes it can create, and the properties those read (a derived class's of the same name wins).
class AssetScan {
public:
    std::vector<NamedAsset> found;

    // Entries with "layout" are not followed. The nested layout has its own scan and prefetch when
    // LoadLayout first builds it.
    void Node(const nlohmann::json& node) {
        if (!node.is_object()) return;
        if (auto it = node.find("components"); it != node.end() && it->is_array())
            for (const auto& entry : *it) Component(entry);
        if (auto it = node.find("children"); it != node.end() && it->is_array())
            for (const auto& child : *it) Node(child);
    }

private:
    void Component(const nlohmann::json& entry) {
        if (!entry.is_object()) return;
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) return;
        const ComponentType* registered = ComponentRegistry::Find(type->get<std::string>());
        if (!registered || !registered->create) return;
        const auto properties = ComponentRegistry::PropertiesOf(registered->name);
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == "type" || it.key() == "add" || it.key() == "enabled") continue;
            const PropertyInfo* read = nullptr;
            // The loop runs on after a match, so the last property of that name wins; this relies
            // on PropertiesOf listing derived classes last.
            for (const PropertyInfo* p : properties)
                if (p->name == it.key()) read = p;
            if (!read || read->assets.type.empty()) continue;
            if (!read->assets.list) {
                Add(read->assets.type, it.value());
            } else if (it.value().is_array()) {
                for (const auto& element : it.value()) Add(read->assets.type, element);
            }
        }
    }

    // Each pair of type and path is added once, in the order first met. The type is only a view of
    // the registered property's text, so the result must not outlive that; the path is copied.
    void Add(std::string_view type, const nlohmann::json& value) {
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) return;
        const auto& path = value.get_ref<const std::string&>();
        if (seen_.emplace(type, path).second) found.push_back({type, path});
    }

    std::set<std::pair<std::string_view, std::string>> seen_;
};

// Created on first use, so a hook may be set during static initialisation of another file.
LayoutLoader::Prefetch& CurrentPrefetch() {
    static LayoutLoader::Prefetch prefetch;
    return prefetch;
}

}  // namespace

LayoutLoader::Prefetch LayoutLoader::SetPrefetch(Prefetch prefetch) {
    return std::exchange(CurrentPrefetch(), std::move(prefetch));
}

std::vector<NamedAsset> LayoutLoader::AssetsNamedBy(const nlohmann::json& root) {
    AssetScan scan;
    scan.Node(root);
    // A member of a local is not moved implicitly on return, so without std::move the list would
    // be copied.
    return std::move(scan.found);
}

std::unique_ptr<GameObject> LayoutLoader::FromText(std::string_view text, std::string_view layoutPath) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        LogError(Concat("Layout \"", layoutPath, "\": malformed JSON: ", e.what()));
        return nullptr;
    }
    return FromJson(root, layoutPath);
}

std::unique_ptr<GameObject> LayoutLoader::FromJson(const nlohmann::json& root, std::string_view layoutPath) {
    if (!root.is_object()) {
        LogError(Concat("Layout \"", layoutPath, "\": the root must be an object"));
        return nullptr;
    }
    // An unset hook tests false and the scan is skipped. The call has to come before the build,
    // whose property reads then find the assets already loaded.
    if (const auto& prefetch = CurrentPrefetch()) prefetch(AssetsNamedBy(root));
    Builder builder(layoutPath);
    auto go = builder.Build(root);
    // An unnamed root takes the last part of its path: "UI/common" gives "common", and a path
    // without a slash is used whole.
    if (go && !root.contains("name")) {
        auto slash = layoutPath.rfind('/');
        go->SetName(std::string(slash == std::string_view::npos ? layoutPath : layoutPath.substr(slash + 1)));
    }
    return go;
}

}  // namespace engine
