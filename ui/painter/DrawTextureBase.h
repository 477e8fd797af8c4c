#pragma once
// The texture painter: a circle or square brush of `radius` texture pixels in `drawColor`, stamped into a
// writable texture. With isPro, successive points are joined by stamps planned along the segment: every
// proFillRadius pixels for long segments, every proFillRadiusMin pixels for short ones; the segment's last
// point is stamped as the first stamp of the next segment. Each stamp or segment touches one block of
// pixels (its span plus the radius), clipped to the texture, so exactly the brush pixels that lie inside the
// texture are coloured; writes reach the screen with the next Apply.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class DrawTextureBase : public engine::Component {
    ENGINE_COMPONENT(DrawTextureBase)

public:
    struct LightWeigthV2 {
        int x = 0;
        int y = 0;
        bool operator==(const LightWeigthV2&) const = default;
    };
    // A stroke point in whole texture pixels.
    struct DirLightWeigthV2 {
        LightWeigthV2 dir;
        int x = 0;
        int y = 0;
        engine::Vector2 outV2;

        static DirLightWeigthV2 zero() { return {}; }
        // Truncates toward zero.
        static DirLightWeigthV2 FromV2(engine::Vector2 point);
        engine::Vector2 ToV2();
    };
    struct TempDrawData {
        // The stamps of the current segment, as offsets from its start point.
        std::vector<engine::Vector2> cPos;
    };
    struct DrawTextureData {
        std::shared_ptr<engine::Texture> tex;
        int sizeRect = 0;
        std::vector<LightWeigthV2> colorPos;
        // The circle's pixel offsets inside its 2 x radius square.
        std::vector<LightWeigthV2> curcolorPos;
    };

    // After each upload by Apply.
    std::function<void()> OnApply;
    // With the new texture, from SetTexture.
    std::function<void(const std::shared_ptr<engine::Texture>&)> OnChangeTex;
    std::shared_ptr<engine::Texture> texture;
    // Pointer travel, in texture pixels, a drag step needs before it draws (checker input).
    int drawDistance = 6;
    float curDrawDistance = 0.0f;
    engine::Color drawColor{1, 0, 0, 1};
    int radius = 20;
    bool isPro = true;
    int proFillRadius = 20;
    float proFillRadiusMin = 0.5f;
    bool isAllCircle = false;
    DirLightWeigthV2 prevPos;
    // The square brush: (2 x radius)^2 pixels of drawColor; built only while the brush is square.
    std::vector<engine::Color32> cs;
    std::vector<engine::Vector2> v2s;
    int width = 0;
    int height = 0;
    // Unit direction of the last segment.
    engine::Vector2 nor;
    engine::Vector2 temp;
    TempDrawData tempData;
    DrawTextureData dtd;

    virtual void Init() { SetRadius(radius); }
    virtual void SetTexture(std::shared_ptr<engine::Texture> tex2d);
    // Builds the circle offsets (imgTex is always none here).
    virtual void initDrawTextureData(const std::shared_ptr<engine::Texture>& imgTex);

    // Rebuilds the current brush; the other brush's data stays as it was.
    void SetRadius(int newRadius);
    void SetColor(engine::Color color);
    void SetAllCircle(bool flag);
    // Resizes the texture (its content is not kept) and hands it to SetTexture.
    void ReSetTextureWH(int w, int h);
    // Every pixel transparent white, uploaded; OnApply does not run.
    void Clean();
    // Uploads the texture, then OnApply.
    void Apply();
    void SetPrevPos(engine::Vector2 point);
    // Radians from pos toward posTarget.
    static float GetAngle(engine::Vector2 pos, engine::Vector2 posTarget);

    // A point of a stroke: the interpolated segment from the previous point with isPro, else one stamp.
    void draw(engine::Vector2 pos, bool apply);
    // One stamp of the current brush (the circle brush also writes a square block left from a square brush).
    void drawBase(engine::Vector2 pos);
    // One circle stamp.
    void drawCurTexture(engine::Vector2 pos);

    // The stamps planned for a segment from p to q, as offsets from p (what a stroke paints); for tests.
    const std::vector<engine::Vector2>& PlanSegment(engine::Vector2 p, engine::Vector2 q);

protected:
    void drawSquare(engine::Vector2 pos);

private:
    struct Block {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // The circle's offsets as runs along its rows [x0, x1) at row y, so a stamp writes whole row pieces.
    struct Run {
        int y = 0, x0 = 0, x1 = 0;
    };
    void BuildRuns();
    // The block [x, x + w) x [y, y + h) clipped to the texture.
    Block Clip(int x, int y, int w, int h) const;
    void StampCircle(int cx, int cy, const Block& clip, engine::Color32 color);
    void StampSquare(int cx, int cy, const Block& clip);
    void Stroke(engine::Vector2 q);
    void Warn(const char* message);

    std::vector<Run> runs_;
    std::size_t runsFrom_ = 0;  // the offsets count the runs were built from
    bool warned_ = false;
};
