#pragma once
// A text-keyed bag of objects (list items keep their named child elements here). Values are held by copy
// in a std::any: store Refs for scene objects, shared_ptrs for plain objects.

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

class ObjectCollecter {
public:
    // Replaces an earlier entry; an empty key stores nothing.
    template <typename T>
    void AddObj(std::string_view key, T obj) {
        if (key.empty()) return;
        dic_[std::string(key)] = std::any(std::move(obj));
    }

    // The entry as a T; the empty value for an empty or unknown key, and (logged) for an entry of another type.
    template <typename T>
    T GetObj(std::string_view key) const {
        if (key.empty()) return T{};
        auto it = dic_.find(key);
        if (it == dic_.end()) return T{};
        if (const T* value = std::any_cast<T>(&it->second)) return *value;
        engine::LogError(engine::Concat("ObjectCollecter: entry \"", key, "\" is not of the type asked for"));
        return T{};
    }

    void Clean() { dic_.clear(); }
    std::size_t count() const { return dic_.size(); }

private:
    std::map<std::string, std::any, std::less<>> dic_;
};
