#pragma once
// Draws textured triangles on the display. Plain axis-aligned quads (one uniform colour, texture
// coordinates following the quad, no flip) go through SDL_RenderCopy, which SDL's software renderer
// blits fast; a mesh that is one textured rectangle turned, scaled or flipped (no skew, texture coordinates
// along its sides) goes through SDL_RenderCopyEx, or on the software renderer is turned by TurnedCopyCache
// and copied; every other triangle goes through SDL_RenderGeometry, batched while the texture stays.
// Positions are screen pixels (origin bottom-left, y up); texture coordinates have v up.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/TurnedCopyCache.h"

struct SDL_Rect;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Display;
class Font;
class Material;
class Texture;
struct TextLayout;

struct RenderVertex {
    Vector2 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
};

class Renderer {
public:
    struct Stats {
        int copies = 0;           // SDL_RenderCopy calls
        int turnedCopies = 0;     // turned pictures: SDL_RenderCopyEx calls and copies of kept turns
        int fills = 0;            // untextured rectangles
        int geometryBatches = 0;  // SDL_RenderGeometry calls
        int geometryTriangles = 0;
    };

    explicit Renderer(Display& display);
    ~Renderer();

    Display& display() const { return display_; }

    // Around each drawn frame. Within one, a clear waits for the next drawing and is left out when that
    // drawing is an opaque fill of the whole screen (a window's background).
    void BeginFrame();
    void EndFrame();
    void Clear(Color color);
    // Limits drawing to a screen rectangle (pixels, y up); nullopt draws everywhere.
    void SetClipRect(std::optional<Rect> rect);
    const std::optional<Rect>& clipRect() const { return clip_; }

    // A null texture draws the vertex colours alone; a null material draws with the default shader.
    void DrawMesh(const Texture* texture, std::span<const RenderVertex> vertices, std::span<const std::uint32_t> indices,
                  const Material* material = nullptr);
    void DrawQuad(const Texture* texture, const Rect& screenRect, const Rect& uvRect, Color color,
                  const Material* material = nullptr);

    // Whether drawing the mesh would leave every pixel of `area` (screen pixels) in colours of its own,
    // whatever was drawn there before: one axis-aligned quad over the whole area, drawn at full alpha as a
    // fill or as a picture opaque in every texel it shows, with the clip it would be drawn with (nullopt:
    // none) holding the area.
    bool Hides(const Texture* texture, std::span<const RenderVertex> vertices, std::span<const std::uint32_t> indices,
               const Material* material, const std::optional<Rect>& clip, const Rect& area) const;

    // A text laid out in screen pixels (scale factor 1), one quad per piece; colour glyphs keep their colours.
    void DrawText(const Font& font, const TextLayout& layout, Color color);

    const Stats& stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }
    const ScaledCopyCache& scaledCopies() const { return scaled_; }
    const TurnedCopyCache& turnedCopies() const { return turned_; }

private:
    bool TryCopy(SDL_Texture* texture, const Texture* source, const RenderVertex* quad[4], Color32 color);
    bool TryCopyTurned(SDL_Texture* texture, const Texture* source, const RenderVertex* quad[4], Color32 color);
    void FlushGeometry(SDL_Texture* texture);
    void ClearNow(Color32 color);
    void FlushClear();
    // The kept stretch of a picture drawn at another size and tinted by `color` on the software renderer, or
    // null; `view` is the clip it must lie inside.
    ScaledCopyCache::Copy ScaledCopy(SDL_Texture* sdlTexture, const Texture& texture, const SDL_Rect& src,
                                     const SDL_Rect& dst, const SDL_Rect& view, Color32 color);
    // A picture turned on the software renderer: the part src stretched to w x h about a centre (screen
    // pixels, y up), flipped (SDL_RendererFlip), turned (degrees clockwise on SDL's y-down screen). False
    // when it must take the triangles.
    bool TurnInSoftware(SDL_Texture* sdlTexture, const Texture& texture, const SDL_Rect& src, float w, float h,
                        Vector2 centre, double angle, int flip, Color32 color);
    // The clip, or the whole screen, in SDL's y-down pixels.
    PixelRect ScreenView() const;

    Display& display_;
    std::optional<Rect> clip_;
    bool clipEmpty_ = false;
    Stats stats_;
    std::vector<SDL_Vertex> batch_;  // triangles waiting for one SDL_RenderGeometry call
    ScaledCopyCache scaled_;
    TurnedCopyCache turned_;
    bool inFrame_ = false;
    std::optional<Color32> pendingClear_;
};

}  // namespace engine
