#pragma once
// The desktop side of one platform object: a stand-in that answers the methods the app calls on it.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/JavaValue.h"

namespace engine {

class JavaObject;

class JavaStandIn {
public:
    virtual ~JavaStandIn() = default;
    // The method's result (none for void), or nullopt when the stand-in has no such method.
    virtual std::optional<JavaValue> Call(JavaObject& self, std::string_view method,
                                          const std::vector<JavaValue>& args) = 0;
};

}  // namespace engine
