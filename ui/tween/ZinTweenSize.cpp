/*
 * Resizes a UI element by blending between two sizes and applying width and height separately.
 * SizeOf supplies a missing start for both the static and the member starters, and reads the same
 * rectangle that DoUpdate changes.
 */
#include "ui/tween/ZinTweenSize.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

const bool kRegistered = engine::RegisterComponent<ZinTweenSize, ZinTweenBase>([](auto& type) {
    type.Field("from", &ZinTweenSize::from);
    type.Field("to", &ZinTweenSize::to);
});

}  // namespace

Vector2 ZinTweenSize::SizeOf(const GameObject* go) {
    // The cast gives null for an object with a plain transform, so that case and a null go share
    // the zero result.
    auto* rt = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
    return rt ? Vector2{rt->rect().width, rt->rect().height} : Vector2{};
}

void ZinTweenSize::DoUpdate(float progress, float value) {
    ZinTweenBase::DoUpdate(progress, value);
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // The base step has already run here, so without a RectTransform only the resizing is skipped.
    if (!rt) return;
    Vector2 s = Vector2::LerpUnclamped(from, to, value);
    // Each axis is set on its own: from 100 x 40 to 200 x 40, a value of 0.5 sets the width to 150
    // and the height to 40.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s.y);
}

ZinTweenSize* ZinTweenSize::Size(GameObject* go, Vector2 target, float second, EndAction onEnd, float delay,
                                 EaseType easeType) {
    if (!UtilsGameObject::Alive(go)) return nullptr;
    return Size(go, SizeOf(go), target, second, std::move(onEnd), delay, easeType);
}

ZinTweenSize* ZinTweenSize::Size(GameObject* go, Vector2 start, Vector2 target, float second, EndAction onEnd,
                                 float delay, EaseType easeType) {
    return StartOn<ZinTweenSize>(go, start, target, second, std::move(onEnd), delay, easeType);
}

void ZinTweenSize::Size(Vector2 start, Vector2 target, float second, EndAction onEnd, float delay_) {
    from = start;
    to = target;
    Play(second, std::move(onEnd), delay_);
}

void ZinTweenSize::Size(Vector2 target, float second, EndAction onEnd, float delay_) {
    Size(SizeOf(gameObject()), target, second, std::move(onEnd), delay_);
}
