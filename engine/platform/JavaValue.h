#pragma once
// A value passed to or returned by a platform (Java) object through the bridge. None stands for null/void.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace engine {

class JavaObject;

class JavaValue {
public:
    using Storage = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                                 std::shared_ptr<JavaObject>>;

    JavaValue() = default;
    JavaValue(bool v) : value_(v) {}
    JavaValue(int v) : value_(v) {}
    JavaValue(std::int64_t v) : value_(v) {}
    JavaValue(float v) : value_(v) {}
    JavaValue(double v) : value_(v) {}
    JavaValue(std::string v) : value_(std::move(v)) {}
    JavaValue(const char* v) : value_(std::string(v ? v : "")) {}
    JavaValue(std::shared_ptr<JavaObject> v) : value_(std::move(v)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isObject() const { return object() != nullptr; }

    // Numbers convert between each other; anything else reads as the default.
    bool asBool() const;
    int asInt() const;
    std::int64_t asLong() const;
    float asFloat() const;
    double asDouble() const;
    // The text of a string value, else empty.
    const std::string& asString() const;
    std::shared_ptr<JavaObject> object() const;

    // For the call record: strings quoted, objects by class name.
    std::string ToDebugString() const;

    const Storage& storage() const { return value_; }

private:
    Storage value_;
};

}  // namespace engine
