#pragma once
// Finds the bound children of a window or widget by path from its own object, as binding halves do: a
// missing path or component is a layout error, logged with the owner's class, and gives null.
//
//   btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "tw/btnClose");

#include <string_view>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class ChildBinder {
public:
    template <typename T>
    static T* Get(const engine::Component* owner, std::string_view path) {
        engine::Transform* t = owner->transform()->Find(path);
        T* found = nullptr;
        if (t) {
            if constexpr (std::is_same_v<T, engine::GameObject>) {
                found = t->gameObject();
            } else if constexpr (std::is_same_v<T, engine::Transform>) {
                found = t;
            } else {
                found = t->gameObject()->GetComponent<T>();
            }
        }
        if (!found) engine::LogError(engine::Concat(owner->ClassName(), ": no ", Describe<T>(), " at \"", path, "\""));
        return found;
    }

    // Like Get, without the log, for optional children.
    template <typename T>
    static T* Optional(const engine::Component* owner, std::string_view path) {
        engine::Transform* t = owner->transform()->Find(path);
        if (!t) return nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return t->gameObject();
        } else {
            return t->gameObject()->GetComponent<T>();
        }
    }

private:
    template <typename T>
    static std::string_view Describe() {
        if constexpr (requires { T::kClassName; }) {
            return T::kClassName;
        } else {
            return "object";
        }
    }
};
