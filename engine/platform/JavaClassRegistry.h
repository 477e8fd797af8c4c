#pragma once
// The platform classes the desktop can stand in for, by Java class name ("android.content.Intent").
// The engine's own stand-ins are registered on first use; tests and later modules add their own.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaStandIn.h"

namespace engine {

struct JavaClassStandIn {
    // Makes the stand-in of a new object from the constructor arguments; null refuses them.
    std::function<std::unique_ptr<JavaStandIn>(const std::vector<JavaValue>& args)> construct;
    // Static methods and fields; nullopt when there is no such member.
    std::function<std::optional<JavaValue>(std::string_view method, const std::vector<JavaValue>& args)> callStatic;
    std::function<std::optional<JavaValue>(std::string_view field)> getStatic;
};

class JavaClassRegistry {
public:
    static void Register(std::string className, JavaClassStandIn standIn);
    static void Unregister(std::string_view className);
    // Null for a class nobody stands in for.
    static const JavaClassStandIn* Find(std::string_view className);

private:
    static std::map<std::string, JavaClassStandIn, std::less<>>& Classes();
};

// Registers the engine's stand-ins (intents, URIs, the activity, the native sound plugin).
void RegisterEngineStandIns();

}  // namespace engine
