#include "engine/platform/JavaClassRegistry.h"

namespace engine {

std::map<std::string, JavaClassStandIn, std::less<>>& JavaClassRegistry::Classes() {
    static std::map<std::string, JavaClassStandIn, std::less<>> classes;
    static bool registered = false;
    if (!registered) {
        // Set before the call, because registering comes back through Classes() and would
        // otherwise recurse without end.
        registered = true;
        RegisterEngineStandIns();
    }
    return classes;
}

void JavaClassRegistry::Register(std::string className, JavaClassStandIn standIn) {
    Classes().insert_or_assign(std::move(className), std::move(standIn));
}

void JavaClassRegistry::Unregister(std::string_view className) {
    auto& classes = Classes();
    if (auto it = classes.find(className); it != classes.end()) classes.erase(it);
}

const JavaClassStandIn* JavaClassRegistry::Find(std::string_view className) {
    auto& classes = Classes();
    auto it = classes.find(className);
    // The pointer stays valid until the class is unregistered.
    return it == classes.end() ? nullptr : &it->second;
}

}  // namespace engine
