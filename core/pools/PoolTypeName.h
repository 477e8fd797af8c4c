#pragma once
// The pool key of a type: its stable class name when it declares one (components do, through
// ENGINE_COMPONENT; a plain record may declare kClassName too), else the compiler's name of the type, which
// for a class outside any namespace is its plain name ("PicData").

#include <string_view>

namespace pool_detail {

template <typename T>
constexpr std::string_view CompilerTypeName() {
    // "... [with T = PicData]" (GCC) or "... [T = PicData]" (Clang).
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ");
    if (start == std::string_view::npos) return {};
    start += 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

}  // namespace pool_detail

template <typename T>
constexpr std::string_view PoolTypeName() {
    if constexpr (requires { T::kClassName; }) {
        return T::kClassName;
    } else {
        return pool_detail::CompilerTypeName<T>();
    }
}
