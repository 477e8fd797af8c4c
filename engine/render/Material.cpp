/*
 * Pairs a shader with a tint and hands out shared instances. Both setters mark the scene changed
 * on every call, even when the value is the same.
 */
#include "engine/render/Material.h"

#include <map>

#include "engine/scene/Scene.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (shader_) name_ = shader_->name();
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    Scene::MarkChanged();
}

void Material::SetColor(Color color) {
    color_ = color;
    Scene::MarkChanged();
}

const std::shared_ptr<Material>& Material::defaultUI() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("UI/Default"));
    return material;
}

std::shared_ptr<Material> Material::ForShader(std::string_view shaderName) {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> shared;
    auto shader = Shader::Find(shaderName);
    if (!shader) return nullptr;
    auto it = shared.find(shaderName);
    // A cached material is reused only while it still holds the shader Find returns; once
    // SetShader gave it another, the next call makes a fresh one and replaces the entry.
    if (it != shared.end() && it->second->shader() == shader) return it->second;
    auto material = std::make_shared<Material>(shader);
    shared[std::string(shaderName)] = material;
    return material;
}

}  // namespace engine
