#pragma once
// Component classes by their stable name: a factory and the properties a layout may set, which are also
// what Instantiate copies (state that is not a property starts from the constructor's defaults, as
// runtime-only state should). Each class registers once, from its own .cpp:
//
//   namespace { const bool kRegistered = engine::RegisterComponent<Blinker>([](auto& type) {
//       type.Field("interval", &Blinker::interval);
//       type.Property("color", &Blinker::color, &Blinker::SetColor);
//   }); }

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/PropertyTraits.h"

namespace engine {

struct PropertyInfo {
    std::string name;
    AssetNaming assets;
    std::function<void(Component&, const nlohmann::json&, LayoutContext&)> read;
    std::function<void(const Component&, Component&, const CloneMap&)> copy;
    std::function<nlohmann::json(const Component&)> write;
};

struct ComponentType {
    std::string name;
    std::string baseName;  // empty for the root of a chain
    std::function<std::unique_ptr<Component>()> create;
    std::vector<PropertyInfo> properties;
};

class ComponentRegistry {
public:
    static bool Add(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    static std::unique_ptr<Component> Create(std::string_view name);
    // True when className is baseName or derives from it through registered classes.
    static bool IsA(std::string_view className, std::string_view baseName);

    // Base-class properties first. Unknown keys in a layout are reported, not fatal.
    static void Read(Component& component, const nlohmann::json& object, LayoutContext& ctx);
    static void Copy(const Component& source, Component& target, const CloneMap& map);
    static nlohmann::json Write(const Component& component);
    // Every property of the class and its bases, base first.
    static std::vector<const PropertyInfo*> PropertiesOf(std::string_view className);
};

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <typename V>
    TypeBuilder& Field(std::string name, V T::*member) {
        PropertyInfo p;
        p.name = std::move(name);
        p.assets = AssetNamingOf<V>();
        p.read = [member](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
            PropertyTraits<V>::Read(j, static_cast<T&>(c).*member, ctx);
        };
        p.copy = [member](const Component& src, Component& dst, const CloneMap& map) {
            PropertyTraits<V>::Copy(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member, map);
        };
        p.write = [member](const Component& c) { return PropertyTraits<V>::Write(static_cast<const T&>(c).*member); };
        type_.properties.push_back(std::move(p));
        return *this;
    }

    // A property behind a getter and a setter (for values whose change has effects).
    template <typename V, typename G, typename S>
    TypeBuilder& Property(std::string name, G getter, S setter) {
        PropertyInfo p;
        p.name = std::move(name);
        p.assets = AssetNamingOf<V>();
        p.read = [getter, setter](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
            T& t = static_cast<T&>(c);
            V value = (t.*getter)();
            if (PropertyTraits<V>::Read(j, value, ctx)) (t.*setter)(value);
        };
        p.copy = [getter, setter](const Component& src, Component& dst, const CloneMap& map) {
            V value{};
            PropertyTraits<V>::Copy((static_cast<const T&>(src).*getter)(), value, map);
            (static_cast<T&>(dst).*setter)(value);
        };
        p.write = [getter](const Component& c) { return PropertyTraits<V>::Write((static_cast<const T&>(c).*getter)()); };
        type_.properties.push_back(std::move(p));
        return *this;
    }

    TypeBuilder& Custom(PropertyInfo info) {
        type_.properties.push_back(std::move(info));
        return *this;
    }

private:
    ComponentType& type_;
};

// Registers T under T::kClassName, deriving the property list of Base.
template <typename T, typename Base = Component>
bool RegisterComponent(const std::function<void(TypeBuilder<T>&)>& describe = {}) {
    ComponentType type;
    type.name = std::string(T::kClassName);
    if constexpr (!std::is_same_v<T, Component>) type.baseName = std::string(Base::kClassName);
    if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::make_unique<T>(); };
    TypeBuilder<T> builder(type);
    if (describe) describe(builder);
    return ComponentRegistry::Add(std::move(type));
}

// ---- Ref<T> property parts that need the full object types ----

template <typename T>
T* PropertyTraits<Ref<T>>::Resolve(GameObject* go) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return go;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return go->transform();
    } else {
        return go->GetComponent<T>();
    }
}

template <typename T>
std::string_view PropertyTraits<Ref<T>>::TypeName() {
    if constexpr (requires { T::kClassName; }) {
        return T::kClassName;
    } else {
        return "GameObject";
    }
}

template <typename T>
nlohmann::json PropertyTraits<Ref<T>>::Write(const Ref<T>& ref) {
    T* t = ref.Get();
    if (!t) return nullptr;
    return t->transform()->GetPath();
}

}  // namespace engine
