#pragma once
// Base of everything a canvas draws: a mesh in the element's rectangle with a colour, a texture and a
// material. The mesh is built on demand (OnPopulateMesh, then every enabled mesh effect on the object) when
// something marked it dirty or the rectangle changed, and kept until then. The colour is stored as given
// (tweens may overshoot) and clamped when drawn. A second colour, the renderer's tint, is what selectable
// transitions fade (CrossFadeColor); the drawn colour is their product with the canvas groups' alpha.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/gui/UIBehaviour.h"
#include "engine/gui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Renderer;
struct RenderVertex;
class Texture;

class Graphic : public UIBehaviour {
    ENGINE_COMPONENT(Graphic)

public:
    unsigned uiKind() const override { return kGraphic; }

    Color color() const { return color_; }
    virtual void SetColor(Color color);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target);
    // The material set, else the default UI material.
    const std::shared_ptr<Material>& material() const;
    virtual void SetMaterial(std::shared_ptr<Material> material);
    bool hasMaterial() const { return material_ != nullptr; }
    // The texture the mesh samples; null draws plain white.
    virtual const Texture* mainTexture() const { return nullptr; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas among the object and its parents.
    Canvas* canvas() const;
    // Drawing order inside its sorting canvas, from the last draw or hit test; -1 before.
    int depth() const { return depth_; }

    Color rendererColor() const { return rendererColor_; }
    void SetRendererColor(Color color);
    // Fades the renderer's tint to the colour over seconds (0: at once); useAlpha and useRGB pick the channels.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    void SetAllDirty();
    virtual void SetVerticesDirty();
    // What the graphic asks a layout for changed (a text's string, an image's sprite): the layout it takes
    // part in is laid out again before the next frame.
    void SetLayoutDirty();
    void SetMaterialDirty();
    virtual void SetNativeSize() {}
    // A further test of a hit inside the rectangle (an image's alpha); true by default.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const { return true; }

    // The mesh in local space, rebuilt first when needed.
    const VertexHelper& GetMesh();
    // Draws the mesh: world through the camera to the screen (null camera: world is the screen).
    virtual void Draw(Renderer& renderer, const Camera* camera, float groupAlpha);
    // Whether Draw with the clip (nullopt: none) would leave every pixel of area (screen pixels) in colours
    // of its own (see Renderer::Hides).
    virtual bool Hides(const Renderer& renderer, const Camera* camera, float groupAlpha,
                       const std::optional<Rect>& clip, const Rect& area);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    // Advances the running fades; the gui module calls it once a frame.
    static void UpdateFades();

protected:
    // Fills the mesh; the default is the rectangle as one quad in the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Something besides the rectangle and the dirty flag that asks for a rebuild (a text's scale).
    virtual bool NeedsRebuild() const { return false; }
    // Draws vertices of the mesh with a texture.
    void Submit(Renderer& renderer, const Camera* camera, float groupAlpha, const Texture* texture,
                const std::vector<UIVertex>& vertices, const std::vector<std::uint32_t>& indices) const;

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;

private:
    friend class CanvasWalker;

    // The vertices on the screen, in the colours they are drawn with (a buffer reused by every call).
    std::span<const RenderVertex> ToScreen(const Camera* camera, float groupAlpha,
                                           const std::vector<UIVertex>& vertices) const;

    struct Fade {
        Color from, to;
        float elapsed = 0.0f, duration = 0.0f;
        bool ignoreTimeScale = true, useRGB = true, useAlpha = true;
    };

    VertexHelper mesh_;
    Rect builtRect_;
    bool dirty_ = true;
    Color rendererColor_ = Color::white();
    std::unique_ptr<Fade> fade_;
    int depth_ = -1;
};

}  // namespace engine
