/*
 * Maps names to shared Shader objects in one table that Find reads and Register writes.
 */
#include "engine/render/Shader.h"

#include <map>

namespace engine {

namespace {

// Built on first call, so it is ready even for a Register made during static initialisation.
// std::less<> lets Find search by string_view without building a string.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders = [] {
        std::map<std::string, std::shared_ptr<Shader>, std::less<>> m;
        for (auto [name, effect] : {std::pair{"UI/Default", ShaderEffect::Default},
                                    std::pair{"Sprites/Default", ShaderEffect::Default},
                                    std::pair{"UI/Grayscale", ShaderEffect::Grayscale}})
            m.emplace(name, std::make_shared<Shader>(name, effect));
        return m;
    }();
    return shaders;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Registry();
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::Register(std::string name, ShaderEffect effect) {
    auto shader = std::make_shared<Shader>(name, effect);
    // The shader already took its own copy of the name. Holders of a replaced shader keep the old
    // object.
    Registry()[std::move(name)] = shader;
    return shader;
}

}  // namespace engine
