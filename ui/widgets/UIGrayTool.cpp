/*
 * Swaps the material of a graphic between one shared grey material and the default. Every greyed
 * graphic holds the same object, so changing a property of it changes them all.
 */
#include "ui/widgets/UIGrayTool.h"

#include "engine/base/Log.h"
#include "engine/gui/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace {
// The app's grey shader is the renderer's greyscale effect under the name the layouts and code use.
const bool kShaderRegistered = [] {
    // Runs during static initialisation, so that GetGrayMat can later find the shader by this
    // name.
    engine::Shader::Register(UIGrayTool::kShaderName, engine::ShaderEffect::Grayscale);
    return true;
}();
}  // namespace

std::shared_ptr<engine::Material>& UIGrayTool::grayMat() {
    static std::shared_ptr<engine::Material> mat;
    return mat;
}

std::shared_ptr<engine::Material> UIGrayTool::GetGrayMat() {
    auto& mat = grayMat();
    if (!mat) {
        std::shared_ptr<engine::Shader> shader = engine::Shader::Find(kShaderName);
        if (!shader) {
            engine::LogError("不存在gray的shader");
            // Nothing is cached on failure, so the next call looks for the shader again.
            return nullptr;
        }
        mat = std::make_shared<engine::Material>(shader);
        mat->SetName(kShaderName);
    }
    return mat;
}

void UIGrayTool::SetUIGray(engine::Graphic* img) {
    if (!img || img->destroyed()) return;
    img->SetMaterial(GetGrayMat());
}

void UIGrayTool::Recovery(engine::Graphic* img) {
    if (!img || img->destroyed()) return;
    // A custom material the graphic had before greying is not brought back.
    img->SetMaterial(nullptr);
}
