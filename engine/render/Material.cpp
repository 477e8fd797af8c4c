#include "engine/render/Material.h"

#include "engine/render/RenderChanges.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (shader_) name_ = shader_->name();
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    MarkVisibleChange();
}

void Material::SetColor(Color color) {
    color_ = color;
    MarkVisibleChange();
}

const std::shared_ptr<Material>& Material::defaultUI() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("UI/Default"));
    return material;
}

}  // namespace engine
