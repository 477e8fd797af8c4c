/*
 * Start clones the balls at even gaps and records their places on a straight, unrotated line.
 * Update advances those places, turns each by the line's rotation and folds the result back
 * between the walls. Only poses carries over from frame to frame; the folded position is worked
 * out anew each time, so bounces don't build up.
 */
#include "core/gameplay/ShootLine.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ShootLine>([](auto& type) {
    type.Field("MaxL", &ShootLine::MaxL);
    type.Field("StartY", &ShootLine::StartY);
    type.Field("maxBall", &ShootLine::maxBall);
    type.Field("speed", &ShootLine::speed);
    type.Field("minScale", &ShootLine::minScale);
    type.Field("BallRadius", &ShootLine::BallRadius);
    type.Field("unitCanRotation", &ShootLine::unitCanRotation);
    type.Field("sources", &ShootLine::sources);
    type.Field("ballParent", &ShootLine::ballParent);
    type.Field("width", &ShootLine::width);
    type.Field("halfWidth", &ShootLine::halfWidth);
});
}  // namespace

void ShootLine::Start() {
    const int length = MaxL;
    const int n = maxBall;
    mv = {0.0f, static_cast<float>(length), 0.0f};
    // These fields are changed in place, so this must run once only. The defaults become MaxL
    // 1250, width 500 and halfWidth 250.
    MaxL = length + StartY;
    width -= 2 * BallRadius;
    halfWidth -= BallRadius;
    if (n <= 0) {
        engine::LogError("ShootLine: maxBall must be at least 1; no balls");
        return;
    }
    engine::GameObject* source = sources.Get();
    if (!source) {
        engine::LogError("ShootLine: no ball template (sources)");
        return;
    }
    // Whole-number division: 1200 / 30 puts the balls 40 apart, with poses from 50 to 1210.
    const int gap = length / n;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* ball = engine::Instantiate(source, ballParent.Get());
        ball->SetActive(true);
        ball->transform()->SetLocalPosition({0.0f, static_cast<float>(i * gap), 0.0f});
        poses.push_back({0.0f, static_cast<float>(i * gap + StartY), 0.0f});
        tfs.push_back(ball->transform());
    }
}

void ShootLine::Update() {
    const float maxL = static_cast<float>(MaxL);
    const float half = static_cast<float>(halfWidth);
    const float w = static_cast<float>(width);
    for (std::size_t i = 0; i < tfs.size() && i < poses.size(); ++i) {
        engine::Vector3& pos = poses[i];
        if (speed != 0.0f) {
            pos.y += speed;
            // Going back by the length rather than to a fixed start keeps the spacing: 1251
            // becomes 51.
            if (pos.y > maxL) pos -= mv;
        }
        // Read again for each ball, since the folds below change rot.z.
        if (unitCanRotation) rot = transform()->eulerAngles();
        temp = transform()->rotation() * pos;
        float x = temp.x;
        // With the default walls, x = 300 folds to 500 - 300 = 200, and a z angle of 30 becomes
        // 150.
        if (x > half) {
            x = w - x;
            rot.z = 180.0f - rot.z;
        }
        if (x < -half) {
            x = -w - x;
            rot.z = 180.0f - rot.z;
        }
        // A far left point needs another fold: -800 becomes 300 above and 200 here.
        if (x > half) {
            x = w - x;
            rot.z = 180.0f - rot.z;
        }
        temp.x = x;
        engine::Transform* ball = tfs[i].Get();
        if (!ball) continue;
        if (minScale != 1.0f) {
            // Distance is taken along the unfolded line, so a bounce doesn't affect size; halfway,
            // at 625 of 1250, s is 0.65.
            float s = 1.0f - (pos.magnitude() / maxL) * (1.0f - minScale);
            ball->SetLocalScale({s, s, s});
        }
        ball->SetLocalPosition(temp);
        if (unitCanRotation) ball->SetEulerAngles(rot);
    }
}
