#pragma once
// How a field type is read from a layout, written back (for inspection) and copied by Instantiate.
// Specialise PropertyTraits<V> for a new value type; Ref<T> fields are remapped to the copies when the
// referenced object is inside the copied tree.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Component;

// Originals to copies during one Instantiate.
struct CloneMap {
    std::unordered_map<const Object*, Object*> copies;
    Object* Map(Object* original) const {
        auto it = copies.find(original);
        return it == copies.end() ? original : it->second;
    }
};

// State of reading one layout file: where we are (for error messages) and references resolved last.
struct LayoutContext {
    std::string layoutPath;
    std::string objectPath;
    std::string className;
    std::string property;
    GameObject* root = nullptr;
    // Run once the whole tree exists, with root set.
    std::vector<std::function<void(const LayoutContext&)>> fixups;

    void Error(std::string_view message) const;
    // Resolves a path relative to the layout root ("" or "." is the root itself); logs when missing.
    GameObject* FindObject(std::string_view path) const;
};

// Enum names for layouts: specialise to let a layout write "Loop" instead of 1.
template <typename E>
struct EnumNames {
    static constexpr bool kDefined = false;
};

namespace detail {
bool ReadFloats(const nlohmann::json& j, float* out, int minCount, int maxCount, const LayoutContext& ctx);
// The component of a class on an object, by class name ("" for the object itself).
Object* ResolveRefTarget(GameObject* go, std::string_view className);
}  // namespace detail

template <typename V, typename Enable = void>
struct PropertyTraits;

// What a property of type V names by resource path: the asset type ("Sprite"; empty for values that name
// none) and whether the value is a list of paths. Lets the layout loader find the assets a layout will load
// before it builds it.
struct AssetNaming {
    std::string_view type;
    bool list = false;
};

template <typename V>
constexpr AssetNaming AssetNamingOf() {
    if constexpr (requires { PropertyTraits<V>::AssetType(); }) {
        return {PropertyTraits<V>::AssetType(), false};
    } else if constexpr (requires { typename V::value_type; }) {
        if constexpr (std::is_same_v<V, std::vector<typename V::value_type>>) {
            constexpr AssetNaming element = AssetNamingOf<typename V::value_type>();
            if constexpr (!element.list) return {element.type, true};
        }
        return {};
    } else {
        return {};
    }
}

template <>
struct PropertyTraits<bool> {
    static bool Read(const nlohmann::json& j, bool& out, const LayoutContext& ctx) {
        if (j.is_boolean()) return out = j.get<bool>(), true;
        if (j.is_number_integer()) return out = j.get<long long>() != 0, true;
        ctx.Error("expected true or false");
        return false;
    }
    static nlohmann::json Write(const bool& v) { return v; }
    static void Copy(const bool& src, bool& dst, const CloneMap&) { dst = src; }
};

template <typename V>
struct PropertyTraits<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static bool Read(const nlohmann::json& j, V& out, const LayoutContext& ctx) {
        if (!j.is_number() && !j.is_boolean()) {
            ctx.Error("expected a number");
            return false;
        }
        if constexpr (std::is_integral_v<V>) {
            if (j.is_number_float()) {
                ctx.Error("expected a whole number");
                return false;
            }
        }
        out = j.get<V>();
        return true;
    }
    static nlohmann::json Write(const V& v) { return v; }
    static void Copy(const V& src, V& dst, const CloneMap&) { dst = src; }
};

template <typename E>
struct PropertyTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static bool Read(const nlohmann::json& j, E& out, const LayoutContext& ctx) {
        if (j.is_number_integer()) return out = static_cast<E>(j.get<long long>()), true;
        if constexpr (EnumNames<E>::kDefined) {
            if (j.is_string()) {
                auto text = j.get<std::string>();
                for (const auto& [name, value] : EnumNames<E>::kNames)
                    if (name == text) return out = value, true;
                ctx.Error("unknown value \"" + text + "\"");
                return false;
            }
        }
        ctx.Error("expected an enum value");
        return false;
    }
    static nlohmann::json Write(const E& v) {
        if constexpr (EnumNames<E>::kDefined) {
            for (const auto& [name, value] : EnumNames<E>::kNames)
                if (value == v) return std::string(name);
        }
        return static_cast<long long>(static_cast<U>(v));
    }
    static void Copy(const E& src, E& dst, const CloneMap&) { dst = src; }
};

template <>
struct PropertyTraits<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out, const LayoutContext& ctx) {
        if (j.is_string()) return out = j.get<std::string>(), true;
        if (j.is_null()) return out.clear(), true;
        ctx.Error("expected text");
        return false;
    }
    static nlohmann::json Write(const std::string& v) { return v; }
    static void Copy(const std::string& src, std::string& dst, const CloneMap&) { dst = src; }
};

template <>
struct PropertyTraits<Vector2> {
    static bool Read(const nlohmann::json& j, Vector2& out, const LayoutContext& ctx) {
        float f[2] = {out.x, out.y};
        if (!detail::ReadFloats(j, f, 2, 2, ctx)) return false;
        out = {f[0], f[1]};
        return true;
    }
    static nlohmann::json Write(const Vector2& v) { return {v.x, v.y}; }
    static void Copy(const Vector2& src, Vector2& dst, const CloneMap&) { dst = src; }
};

template <>
struct PropertyTraits<Vector3> {
    static bool Read(const nlohmann::json& j, Vector3& out, const LayoutContext& ctx) {
        float f[3] = {out.x, out.y, out.z};
        if (!detail::ReadFloats(j, f, 2, 3, ctx)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
    static nlohmann::json Write(const Vector3& v) { return {v.x, v.y, v.z}; }
    static void Copy(const Vector3& src, Vector3& dst, const CloneMap&) { dst = src; }
};

// Written in layouts as Euler angles [x, y, z] in degrees.
template <>
struct PropertyTraits<Quaternion> {
    static bool Read(const nlohmann::json& j, Quaternion& out, const LayoutContext& ctx) {
        float f[3] = {0, 0, 0};
        if (j.is_number()) {
            f[2] = j.get<float>();  // a single number turns about z, the usual 2D rotation
        } else if (!detail::ReadFloats(j, f, 1, 3, ctx)) {
            return false;
        }
        out = Quaternion::Euler(f[0], f[1], f[2]);
        return true;
    }
    static nlohmann::json Write(const Quaternion& q) {
        Vector3 e = q.eulerAngles();
        return {e.x, e.y, e.z};
    }
    static void Copy(const Quaternion& src, Quaternion& dst, const CloneMap&) { dst = src; }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct PropertyTraits<Color> {
    static bool Read(const nlohmann::json& j, Color& out, const LayoutContext& ctx);
    static nlohmann::json Write(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static void Copy(const Color& src, Color& dst, const CloneMap&) { dst = src; }
};

template <>
struct PropertyTraits<Rect> {
    static bool Read(const nlohmann::json& j, Rect& out, const LayoutContext& ctx) {
        float f[4] = {out.x, out.y, out.width, out.height};
        if (!detail::ReadFloats(j, f, 4, 4, ctx)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static nlohmann::json Write(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
    static void Copy(const Rect& src, Rect& dst, const CloneMap&) { dst = src; }
};

// A path relative to the layout root: "content/btnMsg" (the object, or its component of the field's type),
// "" for the root. Resolved after the whole layout was built.
template <typename T>
struct PropertyTraits<Ref<T>> {
    static bool Read(const nlohmann::json& j, Ref<T>& out, LayoutContext& ctx) {
        if (j.is_null()) return out = nullptr, true;
        if (!j.is_string()) {
            ctx.Error("expected a path");
            return false;
        }
        std::string path = j.get<std::string>();
        ctx.fixups.push_back([&out, path, objectPath = ctx.objectPath, className = ctx.className,
                              property = ctx.property](const LayoutContext& done) {
            LayoutContext where;
            where.layoutPath = done.layoutPath;
            where.objectPath = objectPath;
            where.className = className;
            where.property = property;
            where.root = done.root;
            GameObject* go = where.FindObject(path);
            if (!go) return;
            out = Resolve(go);
            if (!out) where.Error("no " + std::string(TypeName()) + " at \"" + path + "\"");
        });
        return true;
    }
    static nlohmann::json Write(const Ref<T>& ref);
    static void Copy(const Ref<T>& src, Ref<T>& dst, const CloneMap& map) {
        T* original = src.Get();
        dst = original ? static_cast<T*>(map.Map(original)) : nullptr;
    }

private:
    static T* Resolve(GameObject* go);
    static std::string_view TypeName();
};

template <typename V>
struct PropertyTraits<std::vector<V>> {
    static bool Read(const nlohmann::json& j, std::vector<V>& out, LayoutContext& ctx) {
        if (!j.is_array()) {
            ctx.Error("expected a list");
            return false;
        }
        // Sized once, so element addresses kept by deferred reference fixups stay valid.
        out.assign(j.size(), V{});
        for (std::size_t i = 0; i < j.size(); ++i) PropertyTraits<V>::Read(j[i], out[i], ctx);
        return true;
    }
    static nlohmann::json Write(const std::vector<V>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(PropertyTraits<V>::Write(e));
        return a;
    }
    static void Copy(const std::vector<V>& src, std::vector<V>& dst, const CloneMap& map) {
        dst.assign(src.size(), V{});
        for (std::size_t i = 0; i < src.size(); ++i) PropertyTraits<V>::Copy(src[i], dst[i], map);
    }
};

}  // namespace engine
