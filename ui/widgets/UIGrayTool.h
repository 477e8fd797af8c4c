#pragma once
// Greys UI images out (locked buttons, used-up cards) with one shared grey material.

#include <memory>

namespace engine {
class Graphic;
class Material;
}  // namespace engine

class UIGrayTool {
public:
    static constexpr const char* kShaderName = "Zin/ImageGray";

    // Made on first use from the grey shader; none (logged) when the shader is missing.
    static std::shared_ptr<engine::Material> GetGrayMat();
    // The image draws grey (with the default material when there is no grey one).
    static void SetUIGray(engine::Graphic* img);
    // Back to the default material.
    static void Recovery(engine::Graphic* img);

private:
    static std::shared_ptr<engine::Material>& grayMat();
};
