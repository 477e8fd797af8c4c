#pragma once
// Shaders by name. SDL's renderer has no programmable shading, so a shader is one of the few effects the
// renderer knows how to draw; content finds them by name, and the app may register its own names for them.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class ShaderEffect {
    Default,    // texture x vertex colour
    Grayscale,  // the texture's luminance x vertex colour (greyed-out widgets)
};

class Shader {
public:
    Shader(std::string name, ShaderEffect effect) : name_(std::move(name)), effect_(effect) {}

    // Built in: "UI/Default", "Sprites/Default", "UI/Grayscale". Null for an unknown name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Adds or replaces a named shader (an alias of an effect).
    static std::shared_ptr<Shader> Register(std::string name, ShaderEffect effect);

    const std::string& name() const { return name_; }
    ShaderEffect effect() const { return effect_; }

private:
    std::string name_;
    ShaderEffect effect_;
};

}  // namespace engine
