/*
 * Teaches the property system to read, write and copy shared asset pointers. Both specialisations
 * treat JSON null and the empty string as no asset, and both separate a value of the wrong type
 * from a name that finds nothing. One covers types derived from Asset, by path; the other covers
 * Material, by shader name.
 */
#pragma once
// Layout properties that name assets: a resource path ("UI/common/star") read through Resources, written back
// as the asset's path; copies share the asset. A material is named by its shader ("UI/Grayscale").

#include <memory>
#include <string>
#include <type_traits>

#include "engine/render/Material.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/PropertyTraits.h"

namespace engine {

// The enable_if limits this to types derived from Asset, so other shared pointers do not match it.
template <typename T>
struct PropertyTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<T>& out, const LayoutContext& ctx) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            out = nullptr;
            return true;
        }
        // A value of the wrong type returns false and leaves out as it was.
        if (!j.is_string()) {
            ctx.Error("expected a resource path");
            return false;
        }
        auto path = j.get<std::string>();
        out = Resources::TryLoad<T>(path);
        // A missing asset is reported, yet the read counts as done: out is now null and the result
        // is true.
        if (!out) ctx.Error("no " + std::string(T::kAssetType) + " at \"" + path + "\"");
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& asset) {
        // Null becomes JSON null, which Read turns back into null.
        if (!asset) return nullptr;
        return asset->path();
    }
    static void Copy(const std::shared_ptr<T>& src, std::shared_ptr<T>& dst, const CloneMap&) { dst = src; }
    static constexpr std::string_view AssetType() { return T::kAssetType; }
};

// A full specialisation, so it is chosen for Material ahead of the partial one above.
template <>
struct PropertyTraits<std::shared_ptr<Material>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<Material>& out, const LayoutContext& ctx) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            ctx.Error("expected a shader name");
            return false;
        }
        out = Material::ForShader(j.get<std::string>());
        if (!out) ctx.Error("no shader \"" + j.get<std::string>() + "\"");
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<Material>& material) {
        // A material without a shader has no name to write, so it is stored as null. Only the
        // shader's name is kept, not other settings of the material.
        if (!material || !material->shader()) return nullptr;
        return material->shader()->name();
    }
    static void Copy(const std::shared_ptr<Material>& src, std::shared_ptr<Material>& dst, const CloneMap&) {
        dst = src;
    }
};

}  // namespace engine
