/*
 * Paints brush stamps into a texture's pixels and marks the touched block dirty. The setters for
 * radius, colour and shape end in SetRadius, which prepares row runs for the circle or a ready
 * pixel block for the square. From there draw either stamps once through drawBase or lets Stroke
 * join prevPos to the new point, with PlanSegment choosing the stamp positions. The stamp
 * functions rely on their caller for the clip block and for having checked that a texture exists.
 * Until Init or a setter has built a brush, stamps write nothing.
 */
#include "ui/painter/DrawTextureBase.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DrawTextureBase>([](auto& type) {
    type.Field("drawDistance", &DrawTextureBase::drawDistance);
    type.Field("drawColor", &DrawTextureBase::drawColor);
    type.Field("radius", &DrawTextureBase::radius);
    type.Field("isPro", &DrawTextureBase::isPro);
    type.Field("proFillRadius", &DrawTextureBase::proFillRadius);
    type.Field("proFillRadiusMin", &DrawTextureBase::proFillRadiusMin);
    type.Field("isAllCircle", &DrawTextureBase::isAllCircle);
});

// Segments no longer than this get a zero direction, which keeps PlanSegment from dividing by a
// length near zero.
constexpr float kNoDirection = 0.00001f;
// Fine steps below this would plan without end on a long segment.
constexpr float kSmallestFineStep = 0.01f;
}  // namespace

// Dropping the fraction turns (12.9, -0.5) into pixel (12, 0); outV2 is filled from the integers,
// so it agrees with them from the start.
DrawTextureBase::DirLightWeigthV2 DrawTextureBase::DirLightWeigthV2::FromV2(engine::Vector2 point) {
    DirLightWeigthV2 p;
    p.x = static_cast<int>(point.x);
    p.y = static_cast<int>(point.y);
    p.outV2 = {static_cast<float>(p.x), static_cast<float>(p.y)};
    return p;
}

engine::Vector2 DrawTextureBase::DirLightWeigthV2::ToV2() {
    outV2 = {static_cast<float>(x), static_cast<float>(y)};
    return outV2;
}

void DrawTextureBase::SetTexture(std::shared_ptr<engine::Texture> tex2d) {
    texture = std::move(tex2d);
    width = texture ? texture->width() : 0;
    height = texture ? texture->height() : 0;
    if (OnChangeTex) OnChangeTex(texture);
}

void DrawTextureBase::initDrawTextureData(const std::shared_ptr<engine::Texture>& imgTex) {
    if (imgTex) return;  // stamping from a picture is not used
    dtd.sizeRect = 2 * radius;
    dtd.curcolorPos.clear();
    // The upper bound leaves out +radius, so the shifted offsets run from 0 to 2 * radius - 1 and
    // fit the square. Radius 2 yields 11 offsets; a zero or negative radius yields none.
    for (int i = -radius; i < radius; ++i)
        for (int j = -radius; j < radius; ++j)
            if (i * i + j * j <= radius * radius) dtd.curcolorPos.push_back({i + radius, j + radius});
    BuildRuns();
}

// Sorts the offsets by row and column, then lengthens the last run while the next offset touches
// it. A repeated offset lies below x1 and adds nothing. With radius 2 the rows become [2, 3), [1,
// 4), [0, 4) and [1, 4).
void DrawTextureBase::BuildRuns() {
    std::vector<LightWeigthV2> sorted = dtd.curcolorPos;
    std::sort(sorted.begin(), sorted.end(), [](const LightWeigthV2& a, const LightWeigthV2& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    runs_.clear();
    for (const auto& o : sorted) {
        if (!runs_.empty() && runs_.back().y == o.y && runs_.back().x1 == o.x) {
            ++runs_.back().x1;
        } else if (runs_.empty() || runs_.back().y != o.y || runs_.back().x1 <= o.x) {
            runs_.push_back({o.y, o.x, o.x + 1});
        }
    }
    runsFrom_ = dtd.curcolorPos.size();
}

void DrawTextureBase::SetRadius(int newRadius) {
    radius = newRadius;
    v2s.clear();
    dtd.sizeRect = 2 * radius;
    if (!isAllCircle) {
        // A negative radius gives an empty block here instead of wrapping to a huge unsigned size.
        int side = std::max(0, 2 * radius);
        cs.assign(static_cast<std::size_t>(side) * side, engine::Color32::From(drawColor));
    } else {
        initDrawTextureData(nullptr);
    }
}

// The square block has its colour baked in, so a new colour means rebuilding it; the circle takes
// drawColor when it is stamped.
void DrawTextureBase::SetColor(engine::Color color) {
    drawColor = color;
    SetRadius(radius);
}

void DrawTextureBase::SetAllCircle(bool flag) {
    isAllCircle = flag;
    SetRadius(radius);
}

void DrawTextureBase::ReSetTextureWH(int w, int h) {
    if (!texture) return;
    texture->Resize(w, h);
    // Handing over the same object again refreshes width and height and lets overrides and
    // OnChangeTex react to the new size.
    SetTexture(texture);
}

void DrawTextureBase::Clean() {
    if (!texture) return;
    texture->Fill(engine::Color32{255, 255, 255, 0});
    texture->Apply();
}

void DrawTextureBase::Apply() {
    if (!texture) return;
    texture->Apply();
    if (OnApply) OnApply();
}

void DrawTextureBase::SetPrevPos(engine::Vector2 point) { prevPos = DirLightWeigthV2::FromV2(point); }

float DrawTextureBase::GetAngle(engine::Vector2 pos, engine::Vector2 posTarget) {
    return std::atan2(posTarget.y - pos.y, posTarget.x - pos.x);
}

// Without a texture the block is empty. An area off the texture can come back with x1 below x0,
// which Block::empty also counts as empty. Around x = 5 with radius 20, columns [-15, 25) become
// [0, 25).
DrawTextureBase::Block DrawTextureBase::Clip(int x, int y, int w, int h) const {
    if (!texture) return {};
    return {std::max(0, x), std::max(0, y), std::min(texture->width(), x + w), std::min(texture->height(), y + h)};
}

void DrawTextureBase::StampCircle(int cx, int cy, const Block& clip, engine::Color32 color) {
    int x0 = cx - radius, y0 = cy - radius;
    // Only the part of this stamp inside the clip (the stroke's block within the texture) is written.
    int side = 2 * radius;
    if (std::max(x0, clip.x0) >= std::min(x0 + side, clip.x1) || std::max(y0, clip.y0) >= std::min(y0 + side, clip.y1))
        return;
    // Only the number of offsets is compared, so this notices offsets added to or removed from
    // dtd, not ones exchanged for as many others.
    if (runsFrom_ != dtd.curcolorPos.size()) BuildRuns();
    auto pixels = texture->mutablePixels();
    const std::size_t stride = static_cast<std::size_t>(texture->width());
    for (const Run& run : runs_) {
        int y = y0 + run.y;
        if (y < clip.y0 || y >= clip.y1) continue;
        int xa = std::max(x0 + run.x0, clip.x0), xb = std::min(x0 + run.x1, clip.x1);
        if (xa >= xb) continue;
        auto row = pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride);
        std::fill(row + xa, row + xb, color);
    }
}

void DrawTextureBase::StampSquare(int cx, int cy, const Block& clip) {
    int side = 2 * radius;
    // A block kept from a square brush of another radius does not match side and is not drawn. The
    // check also keeps the row arithmetic below inside cs.
    if (side <= 0 || cs.size() != static_cast<std::size_t>(side) * side) return;
    int x0 = cx - radius, y0 = cy - radius;
    int sx0 = std::max(x0, clip.x0), sy0 = std::max(y0, clip.y0);
    int sx1 = std::min(x0 + side, clip.x1), sy1 = std::min(y0 + side, clip.y1);
    if (sx1 <= sx0 || sy1 <= sy0) return;
    auto pixels = texture->mutablePixels();
    const std::size_t stride = static_cast<std::size_t>(texture->width());
    for (int y = sy0; y < sy1; ++y) {
        // The source skips what the clip cut off: at the left edge with radius 20 and cx = 5, x0
        // is -15, so copying starts at brush column 15 and covers 25 pixels.
        const engine::Color32* src = &cs[static_cast<std::size_t>(y - y0) * side + (sx0 - x0)];
        std::copy(src, src + (sx1 - sx0), &pixels[static_cast<std::size_t>(y) * stride + sx0]);
    }
}

void DrawTextureBase::drawCurTexture(engine::Vector2 pos) {
    if (!texture) return;
    int cx = static_cast<int>(pos.x), cy = static_cast<int>(pos.y);
    Block clip = Clip(cx - radius, cy - radius, 2 * radius, 2 * radius);
    if (clip.empty()) return;
    StampCircle(cx, cy, clip, engine::Color32::From(drawColor));
    texture->MarkDirty(clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0);
}

void DrawTextureBase::drawSquare(engine::Vector2 pos) {
    if (!texture || cs.empty()) return;
    int cx = static_cast<int>(pos.x), cy = static_cast<int>(pos.y);
    Block clip = Clip(cx - radius, cy - radius, 2 * radius, 2 * radius);
    if (clip.empty()) return;
    StampSquare(cx, cy, clip);
    texture->MarkDirty(clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0);
}

void DrawTextureBase::drawBase(engine::Vector2 pos) {
    if (isAllCircle) {
        drawCurTexture(pos);
        // A block left from an earlier square brush is still written.
        if (!cs.empty()) drawSquare(pos);
    } else {
        drawSquare(pos);
    }
}

void DrawTextureBase::draw(engine::Vector2 pos, bool apply) {
    if (isPro) {
        Stroke(pos);
    } else {
        drawBase(pos);
    }
    if (apply) Apply();
}

// One flag serves all messages: a component logs its first warning and then stays quiet, however
// often segments are planned.
void DrawTextureBase::Warn(const char* message) {
    if (!warned_) engine::LogError(message);
    warned_ = true;
}

// The result is the reused tempData.cPos, so it holds only until the next call. A segment too
// short for both branches, such as one under a pixel, leaves it empty, and the stroke then stamps
// nothing.
const std::vector<engine::Vector2>& DrawTextureBase::PlanSegment(engine::Vector2 p, engine::Vector2 q) {
    auto& plan = tempData.cPos;
    plan.clear();
    engine::Vector2 diff = q - p;
    float length = diff.magnitude();
    nor = length > kNoDirection ? diff / length : engine::Vector2{};
    int d = static_cast<int>(length);
    // Offsets are multiples of step rather than a running sum, so rounding does not build up. The
    // step is no longer than the distance at which farEnough gives up, so the walk cannot jump
    // over q and run on.
    auto planBy = [&](float step, auto farEnough) {
        plan.push_back({0, 0});
        for (int k = 1;; ++k) {
            engine::Vector2 offset = nor * (static_cast<float>(k) * step);
            if (!farEnough(static_cast<long long>((p + offset - q).sqrMagnitude()))) break;
            plan.push_back(offset);
        }
    };
    long long coarse = static_cast<long long>(proFillRadius) * proFillRadius;
    float fine = proFillRadiusMin;
    // A horizontal segment of 100 pixels with proFillRadius 20 gets offsets 0, 20, 40 and 60. At
    // 80 the remaining squared distance is 400, which is not above 400, so planning stops.
    if (proFillRadius > 0 && static_cast<long long>(d) * d > coarse) {
        planBy(static_cast<float>(proFillRadius), [coarse](long long sq) { return sq > coarse; });
    } else if (d > 0 && static_cast<float>(d) * static_cast<float>(d) > fine * fine) {
        if (fine < kSmallestFineStep) {
            Warn("DrawTextureBase: proFillRadiusMin too small, using 0.5");
            fine = 0.5f;
        }
        float fineSq = fine * fine;
        // With a step of 0.5, a horizontal segment of 3 pixels gets offsets 0, 0.5, 1, 1.5 and 2.
        // At 2.5 the remaining 0.25 is cut to 0, which ends the plan.
        planBy(fine, [fineSq](long long sq) { return static_cast<float>(sq) > fineSq; });
    }
    return plan;
}

void DrawTextureBase::Stroke(engine::Vector2 q) {
    if (!texture) return;
    engine::Vector2 p = prevPos.ToV2();
    const auto& plan = PlanSegment(p, q);
    int dx = static_cast<int>(std::fabs(q.x - p.x)), dy = static_cast<int>(std::fabs(q.y - p.y));
    Block clip = Clip(static_cast<int>(std::min(p.x, q.x)) - radius, static_cast<int>(std::min(p.y, q.y)) - radius,
                      dx + 2 * radius, dy + 2 * radius);
    if (clip.empty()) return;  // wholly outside: the stroke keeps its previous point
    engine::Color32 color = engine::Color32::From(drawColor);
    for (const auto& offset : plan) {
        // Cutting the offset toward zero pulls a centre toward the segment's start, so it stays
        // within the span the clip was made from.
        int cx = prevPos.x + static_cast<int>(offset.x), cy = prevPos.y + static_cast<int>(offset.y);
        if (isAllCircle) {
            StampCircle(cx, cy, clip, color);
        } else {
            StampSquare(cx, cy, clip);
        }
    }
    texture->MarkDirty(clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0);
    // The start moves only after the loop, because the stamp centres are counted from prevPos.
    SetPrevPos(q);
}
