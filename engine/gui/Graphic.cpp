/*
 * Keeps a UI element's mesh, draws it, and fades its tint over time. A new colour marks the mesh
 * dirty, and GetMesh rebuilds it when next asked, running OnPopulateMesh and then the object's
 * mesh effects. Draw and Hides both take that mesh through ToScreen, which applies the renderer
 * colour and the group alpha. Because the tint comes in that late, UpdateFades can change it
 * without a mesh rebuild.
 */
#include "engine/gui/Graphic.h"

#include <algorithm>

#include "engine/gui/BaseMeshEffect.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

const bool kRegistered = RegisterComponent<Graphic, UIBehaviour>([](TypeBuilder<Graphic>& t) {
    t.Property<Color>("color", &Graphic::color, &Graphic::SetColor);
    t.Property<bool>("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
    t.Property<std::shared_ptr<Material>>("material", &Graphic::material, &Graphic::SetMaterial);
});

// One list shared by all graphics. It holds Refs, so a destroyed graphic reads as null and
// UpdateFades can drop it.
std::vector<Ref<Graphic>>& Fading() {
    static std::vector<Ref<Graphic>> fading;
    return fading;
}

std::uint8_t Mul(std::uint8_t v, float f) {
    // Adding a half makes the cast round to nearest: 255 at 0.5 gives 128.
    return static_cast<std::uint8_t>(std::clamp(v * Mathf::Clamp01(f) + 0.5f, 0.0f, 255.0f));
}

}  // namespace

const std::shared_ptr<Material>& Graphic::material() const {
    // Setting a null material returns the graphic to the default one.
    return material_ ? material_ : Material::defaultUI();
}

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    SetMaterialDirty();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
    // The search starts at the graphic's own object and passes over disabled canvases.
    for (GameObject* go = gameObject(); go; go = go->parentObject())
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Graphic::SetRendererColor(Color color) {
    // A running fade has to end here, or the next UpdateFades would overwrite the colour.
    fade_.reset();
    rendererColor_ = color;
    Scene::MarkChanged();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Channels that are not chosen keep their current tint.
    Color goal = rendererColor_;
    if (useRGB) goal.r = target.r, goal.g = target.g, goal.b = target.b;
    if (useAlpha) goal.a = target.a;
    // Applied at once when there is no time to fade or the graphic is not active. This also keeps
    // a zero duration away from the division in UpdateFades.
    if (duration <= 0.0f || !isActiveAndEnabled()) {
        SetRendererColor(goal);
        return;
    }
    // Starts from the present tint, so a fade that replaces another goes on from where that one
    // stood.
    fade_ = std::make_unique<Fade>(Fade{rendererColor_, goal, 0.0f, duration, ignoreTimeScale, useRGB, useAlpha});
    auto& fading = Fading();
    // Listed once only; a second entry would advance the fade twice in each update.
    if (std::find(fading.begin(), fading.end(), Ref<Graphic>(this)) == fading.end()) fading.emplace_back(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is ignored, since only alpha is asked for.
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::UpdateFades() {
    auto fading = Fading();
    for (const auto& ref : fading) {
        Graphic* g = ref.Get();
        if (!g || !g->fade_) continue;
        Fade& f = *g->fade_;
        f.elapsed += f.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        float t = Mathf::Clamp01(f.elapsed / f.duration);
        // Written directly, because SetRendererColor would drop the fade in progress. A fade of
        // 0.5 seconds with 0.1 elapsed stands at 0.2 of the way.
        g->rendererColor_ = Color::Lerp(f.from, f.to, t);
        Scene::MarkChanged();
        // f refers into fade_, so the reset comes after its last use.
        if (t >= 1.0f) g->fade_.reset();
    }
    std::erase_if(Fading(), [](const Ref<Graphic>& r) { return !r || !r->fade_; });
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
    dirty_ = true;
    Scene::MarkChanged();
}

// The material is looked up when drawing, so the mesh can stay as it is.
void Graphic::SetMaterialDirty() { Scene::MarkChanged(); }

void Graphic::SetRaycastTarget(bool target) {
    raycastTarget_ = target;
    Scene::MarkChanged();  // what a still pointer hits
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void Graphic::OnEnable() {
    SetAllDirty();
    SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
    SetAllDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
    // A fade stops where it is; the tint keeps its value.
    fade_.reset();
    Scene::MarkChanged();
}

// The plain form is one quad over the rectangle: corners run from bottom left by way of top left,
// and the two triangles share the diagonal from corner 0 to corner 2.
void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    Color32 c = Color32::From(color_);
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

const VertexHelper& Graphic::GetMesh() {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    // The rectangle is compared as well, so a resize is noticed without anyone calling
    // SetVerticesDirty.
    if (dirty_ || !(r == builtRect_) || NeedsRebuild()) {
        // Cleared before the build, so a SetVerticesDirty call made during it holds for the next
        // GetMesh.
        dirty_ = false;
        builtRect_ = r;
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        if (GameObject* go = gameObject()) {
            // Effects run in component order, each working on the mesh the one before it left.
            for (const auto& c : go->components())
                if (auto* effect = dynamic_cast<BaseMeshEffect*>(c.get()); effect && effect->isActiveAndEnabled())
                    effect->ModifyMesh(mesh_);
        }
    }
    return mesh_;
}

void Graphic::Draw(Renderer& renderer, const Camera* camera, float groupAlpha) {
    const VertexHelper& mesh = GetMesh();
    Submit(renderer, camera, groupAlpha, mainTexture(), mesh.vertices(), mesh.indices());
}

bool Graphic::Hides(const Renderer& renderer, const Camera* camera, float groupAlpha,
                    const std::optional<Rect>& clip, const Rect& area) {
    const VertexHelper& mesh = GetMesh();
    // Only a mesh of one quad can.
    if (mesh.indices().size() != 6) return false;
    return renderer.Hides(mainTexture(), ToScreen(camera, groupAlpha, mesh.vertices()), mesh.indices(),
                          material().get(), clip, area);
}

void Graphic::Submit(Renderer& renderer, const Camera* camera, float groupAlpha, const Texture* texture,
                     const std::vector<UIVertex>& vertices, const std::vector<std::uint32_t>& indices) const {
    if (vertices.empty() || indices.empty()) return;
    renderer.DrawMesh(texture, ToScreen(camera, groupAlpha, vertices), indices, material().get());
}

std::span<const RenderVertex> Graphic::ToScreen(const Camera* camera, float groupAlpha,
                                                const std::vector<UIVertex>& vertices) const {
    // One buffer per thread, reused by every graphic. The returned span holds only until the next
    // ToScreen call on that thread, so callers have to use it at once.
    thread_local std::vector<RenderVertex> screen;
    screen.resize(vertices.size());
    const Matrix4x4& world = transform()->localToWorldMatrix();
    const Color tint = rendererColor_;
    // Tint and group alpha multiply: 0.5 and 0.5 give 0.25, which takes a vertex alpha of 255 to
    // 64.
    const float alpha = tint.a * groupAlpha;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const UIVertex& v = vertices[i];
        Vector3 p = world.MultiplyPoint(v.position);
        // Without a camera, world positions already serve as screen positions.
        if (camera) p = camera->WorldToScreenPoint(p);
        screen[i].position = {p.x, p.y};
        screen[i].color = {Mul(v.color.r, tint.r), Mul(v.color.g, tint.g), Mul(v.color.b, tint.b), Mul(v.color.a, alpha)};
        screen[i].uv = v.uv0;
    }
    return screen;
}

}  // namespace engine
