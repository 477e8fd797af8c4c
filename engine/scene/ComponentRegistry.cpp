/*
 * Keeps one table of component classes by name and uses it to create, read, copy and write
 * components without knowing their C++ types. Static initialisers fill it through Add; Read, Copy
 * and Write then ask Flat for the class's property list and run the functions stored in each
 * entry. Flat builds that list once per class and keeps it until the next Add. The parsing helpers
 * further down report bad input through LayoutContext::Error and return false.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Pointers into types stay valid because std::map does not move its nodes and no entry is removed
// here. References into flat last only until the next Add.
struct Registry {
    std::map<std::string, ComponentType, std::less<>> types;
    std::map<std::string, std::vector<const PropertyInfo*>, std::less<>> flat;  // cache, cleared on Add
};

// A function-local static is built on first use, so classes can register from static initialisers
// in any .cpp, whatever order those run in.
Registry& Types() {
    static Registry registry;
    return registry;
}

// An unregistered class gets an empty list, which is cached too; a later Add clears it, so
// registering the class still takes effect.
const std::vector<const PropertyInfo*>& Flat(std::string_view className) {
    auto& r = Types();
    auto it = r.flat.find(className);
    if (it != r.flat.end()) return it->second;
    std::vector<const ComponentType*> chain;
    for (const ComponentType* t = ComponentRegistry::Find(className); t; t = ComponentRegistry::Find(t->baseName)) {
        chain.push_back(t);
        // The size check ends a base chain that loops back on itself.
        if (t->baseName.empty() || chain.size() > 64) break;
    }
    std::vector<const PropertyInfo*> props;
    for (auto t = chain.rbegin(); t != chain.rend(); ++t)
        for (const auto& p : (*t)->properties) props.push_back(&p);
    return r.flat.emplace(std::string(className), std::move(props)).first->second;
}

}  // namespace

bool ComponentRegistry::Add(ComponentType type) {
    auto& r = Types();
    r.flat.clear();
    // Copied before type is moved from, since both the key and the log need it. On a duplicate the
    // first registration stays.
    std::string name = type.name;
    auto [it, inserted] = r.types.emplace(name, std::move(type));
    if (!inserted) LogError(Concat("Scene: component class \"", name, "\" registered twice"));
    return inserted;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& r = Types();
    auto it = r.types.find(name);
    return it == r.types.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const ComponentType* t = Find(name);
    if (!t || !t->create) return nullptr;
    return t->create();
}

bool ComponentRegistry::IsA(std::string_view className, std::string_view baseName) {
    int guard = 0;
    for (const ComponentType* t = Find(className); t && guard < 64; t = Find(t->baseName), ++guard)
        if (t->name == baseName) return true;
    return className == baseName;
}

std::vector<const PropertyInfo*> ComponentRegistry::PropertiesOf(std::string_view className) {
    return Flat(className);
}

void ComponentRegistry::Read(Component& component, const nlohmann::json& object, LayoutContext& ctx) {
    // This reference points into the cache, so no property reader may register a class while the
    // loop runs.
    const auto& props = Flat(component.ClassName());
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "add") continue;
        ctx.property = key;
        if (key == "enabled") {
            bool enabled = true;
            if (PropertyTraits<bool>::Read(it.value(), enabled, ctx)) component.SetEnabled(enabled);
            continue;
        }
        const PropertyInfo* found = nullptr;
        for (const PropertyInfo* p : props)
            if (p->name == key) found = p;  // a derived class's property of the same name wins
        if (!found) {
            ctx.Error("unknown property");
            continue;
        }
        found->read(component, it.value(), ctx);
    }
    ctx.property.clear();
}

void ComponentRegistry::Copy(const Component& source, Component& target, const CloneMap& map) {
    // The copy functions made by TypeBuilder cast both sides to the class that declared the
    // property, so target must be of source's class or derive from it.
    for (const PropertyInfo* p : Flat(source.ClassName())) p->copy(source, target, map);
    target.SetEnabled(source.enabled());
}

nlohmann::json ComponentRegistry::Write(const Component& component) {
    nlohmann::json out = nlohmann::json::object();
    out["type"] = std::string(component.ClassName());
    out["enabled"] = component.enabled();
    // A derived property of the same name comes later and overwrites the base value. An entry
    // added through Custom may have no write function and is then left out.
    for (const PropertyInfo* p : Flat(component.ClassName()))
        if (p->write) out[p->name] = p->write(component);
    return out;
}

// ---- layout reading helpers ----

void LayoutContext::Error(std::string_view message) const {
    // With objectPath "UI/Panel", className "Image" and property "color", where becomes "UI/Panel
    // Image.color".
    std::string where = objectPath.empty() ? std::string("<root>") : objectPath;
    if (!className.empty()) where += " " + className;
    if (!property.empty()) where += "." + property;
    LogError(Concat("Layout \"", layoutPath, "\": ", where, ": ", message));
}

GameObject* LayoutContext::FindObject(std::string_view path) const {
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    Transform* t = root->transform()->Find(path);
    if (!t) {
        Error(Concat("no object at \"", path, "\""));
        return nullptr;
    }
    return t->gameObject();
}

namespace detail {

// Entries that the input does not give keep what out already held, so callers preset their
// defaults: {"y": 5} over 1, 2, 3 gives 1, 5, 3. The minimum count applies to arrays only.
bool ReadFloats(const nlohmann::json& j, float* out, int minCount, int maxCount, const LayoutContext& ctx) {
    if (j.is_array()) {
        int n = static_cast<int>(j.size());
        if (n < minCount || n > maxCount) {
            ctx.Error(Concat("expected ", minCount == maxCount ? "" : "at least ", minCount, " numbers"));
            return false;
        }
        // All elements are checked before the first write, so a bad array leaves out untouched.
        for (int i = 0; i < n; ++i) {
            if (!j[i].is_number()) {
                ctx.Error("expected numbers");
                return false;
            }
        }
        for (int i = 0; i < n; ++i) out[i] = j[i].get<float>();
        return true;
    }
    if (j.is_object()) {
        static const char* kKeys[] = {"x", "y", "z", "w"};
        for (int i = 0; i < maxCount && i < 4; ++i) {
            auto it = j.find(kKeys[i]);
            if (it == j.end()) continue;
            if (!it->is_number()) {
                ctx.Error("expected numbers");
                return false;
            }
            out[i] = it->get<float>();
        }
        return true;
    }
    ctx.Error("expected a list of numbers");
    return false;
}

}  // namespace detail

bool PropertyTraits<Color>::Read(const nlohmann::json& j, Color& out, const LayoutContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // Six digits give three channels and leave alpha at 1; eight give four. "#ffcc00" becomes
        // 255/255, 204/255 and 0/255, that is 1, 0.8, 0, with alpha 1.
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            float v[4] = {1, 1, 1, 1};
            bool ok = true;
            const std::size_t channels = (s.size() - 1) / 2;
            for (std::size_t i = 0; i < channels; ++i) {
                int hi = hex(s[1 + i * 2]), lo = hex(s[2 + i * 2]);
                if (hi < 0 || lo < 0) ok = false;
                v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {v[0], v[1], v[2], v[3]};
                return true;
            }
        }
        ctx.Error("expected a colour like \"#ffcc00\" or [r, g, b, a]");
        return false;
    }
    // Alpha starts at 1, not at out's value, so [r, g, b] means opaque. Reading into a local array
    // keeps out unchanged when the input is rejected.
    float f[4] = {out.r, out.g, out.b, 1.0f};
    if (!detail::ReadFloats(j, f, 3, 4, ctx)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

namespace {
// Registers the root that other classes name as their base by default; its empty baseName ends the
// chain walks.
const bool kComponentRegistered = RegisterComponent<Component>();
}  // namespace

}  // namespace engine
