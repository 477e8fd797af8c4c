/*
 * Reads a variant that holds nothing, a bool, a number, a string or a Java object. A read of the
 * wrong kind throws nothing and gives zero, false, an empty string or null instead.
 */
#include "engine/platform/JavaValue.h"

#include <sstream>

#include "engine/platform/JavaObject.h"

namespace engine {
namespace {

// bool counts as arithmetic, so true reads as 1, and a nonzero number reads as true. Text is not
// parsed: the string 5 gives 0.
template <typename T>
T Number(const JavaValue::Storage& v) {
    return std::visit(
        [](const auto& x) -> T {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_arithmetic_v<X>) {
                return static_cast<T>(x);
            } else {
                return T{};
            }
        },
        v);
}

}  // namespace

bool JavaValue::asBool() const { return Number<bool>(value_); }
int JavaValue::asInt() const { return Number<int>(value_); }
std::int64_t JavaValue::asLong() const { return Number<std::int64_t>(value_); }
float JavaValue::asFloat() const { return Number<float>(value_); }
double JavaValue::asDouble() const { return Number<double>(value_); }

const std::string& JavaValue::asString() const {
    // Static, so the returned reference outlives the call; a found string is referenced inside
    // this value and lives only as long as it does.
    static const std::string kEmpty;
    const auto* s = std::get_if<std::string>(&value_);
    return s ? *s : kEmpty;
}

std::shared_ptr<JavaObject> JavaValue::object() const {
    const auto* o = std::get_if<std::shared_ptr<JavaObject>>(&value_);
    return o ? *o : nullptr;
}

std::string JavaValue::ToDebugString() const {
    std::ostringstream out;
    std::visit(
        [&](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, std::monostate>) {
                out << "null";
            } else if constexpr (std::is_same_v<X, bool>) {
                out << (x ? "true" : "false");
            } else if constexpr (std::is_same_v<X, std::string>) {
                // Quotes tell the string null from a missing value.
                out << '"' << x << '"';
            } else if constexpr (std::is_same_v<X, std::shared_ptr<JavaObject>>) {
                out << (x ? x->className() : std::string("null"));
            } else {
                out << x;
            }
        },
        value_);
    return out.str();
}

}  // namespace engine
