#pragma once
// Safe casts: the object as a T2, or the default when it is none or of another type.

#include <any>

class UtilsObjectTransform {
public:
    template <typename T2, typename T1>
    static T2* TransformObj(T1* obj) {
        return obj ? dynamic_cast<T2*>(obj) : nullptr;
    }
    template <typename T2>
    static T2 TransformObj(const std::any& obj) {
        if (const T2* value = std::any_cast<T2>(&obj)) return *value;
        return T2{};
    }
};
