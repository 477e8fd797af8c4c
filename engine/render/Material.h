#pragma once
// A shader with a tint, shared by the graphics that draw with it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/render/Shader.h"

namespace engine {

class Material {
public:
    // A null shader draws as the default one.
    explicit Material(std::shared_ptr<Shader> shader);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);
    ShaderEffect effect() const { return shader_ ? shader_->effect() : ShaderEffect::Default; }
    // Multiplies the vertex colours.
    Color color() const { return color_; }
    void SetColor(Color color);

    // The default UI material (white, default shader).
    static const std::shared_ptr<Material>& defaultUI();
    // One shared material per shader name; null (not logged) for an unknown shader.
    static std::shared_ptr<Material> ForShader(std::string_view shaderName);

private:
    std::shared_ptr<Shader> shader_;
    std::string name_;
    Color color_ = Color::white();
};

}  // namespace engine
