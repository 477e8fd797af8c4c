/*
 * Covers an area with horizontal bars that slide in, lets the caller act, then slides them out.
 * Show builds the bars on first use through Init and starts the first slide; the last bar's end
 * handler leads to Middle, which starts the second slide, whose end runs the closing handler and
 * hides the object. The callbacks are held in members between the phases.
 */
#include "ui/effects/TransitionAnimation.h"

#include "engine/base/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "ui/effects/EffectTweens.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TransitionAnimation>(
    [](auto& type) { type.Field("unitHeigh", &TransitionAnimation::unitHeigh); });

constexpr float kSlideSeconds = 0.5f;

engine::Rect RectOf(const engine::Transform* tf) {
    auto* rect = dynamic_cast<const engine::RectTransform*>(tf);
    return rect ? rect->rect() : engine::Rect{};
}
}  // namespace

void TransitionAnimation::Init() {
    if (isInit) return;
    // Set before the child check, so a failed setup is not tried again and isBad stays in force.
    isInit = true;
    effs.clear();
    if (transform()->childCount() == 0) {
        engine::LogError("TransitionAnimation: 过渡没有子对象？？ (" + transform()->GetPath() + ")");
        isBad = true;
        return;
    }
    engine::GameObject* first = transform()->GetChild(0)->gameObject();
    // Activated before cloning, so that the copies are active too.
    first->SetActive(true);
    // One bar per unit of height, so no bar is taller than unitHeigh.
    int unit = unitHeigh > 0 ? unitHeigh : 500;
    float h = RectOf(transform()).height;
    // Adds the height divided by the unit, rounded up, to the bars already there: 1920 with unit
    // 500 gives 3.84, so four clones, and with a single child five bars of 384 each.
    for (int k = 0; h / static_cast<float>(unit) > static_cast<float>(k); ++k) engine::Instantiate(first, transform());
    // The child count now includes the clones, and effs follows child order, on which the end
    // handling in SlideAll relies.
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* tw = transform()->GetChild(i)->gameObject()->AddComponent<ZinTweenPos>();
        tw->duration = kSlideSeconds;
        effs.emplace_back(tw);
    }
}

void TransitionAnimation::Show(Action OnStart, Action OnMiddle, Action OnEnd) {
    Init();
    // With no bars to slide, the three callbacks still run in order, so a caller that switches
    // content in them is not left hanging.
    if (isBad) {
        if (OnStart) OnStart();
        if (OnMiddle) OnMiddle();
        if (OnEnd) OnEnd();
        Hide();
        return;
    }
    gameObject()->SetActive(true);
    // Stored before OnStart runs; a call during a running transition replaces the handlers of the
    // earlier one.
    onMiddle_ = std::move(OnMiddle);
    onEnd_ = std::move(OnEnd);
    if (OnStart) OnStart();
    SlideAll(true);
}

void TransitionAnimation::SlideAll(bool in) {
    engine::Rect area = RectOf(transform());
    float w = area.width, h = area.height;
    float n = static_cast<float>(effs.size());
    for (std::size_t i = 0; i < effs.size(); ++i) {
        ZinTweenPos* tw = effs[i].Get();
        if (!tw) continue;
        // Centre of bar i, counted from the bottom of an area centred on 0: with height 1920 and
        // five bars, bar 0 sits at -768 and bar 4 at 768.
        float y = h / n * (static_cast<float>(i) + 0.5f) - h / 2.0f;
        // Even bars enter from the right and odd ones from the left; leaving towards -side, each
        // bar keeps its direction across the area.
        float side = i % 2 == 0 ? w : -w;
        if (auto* bar = dynamic_cast<engine::RectTransform*>(tw->transform())) {
            bar->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
            bar->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h / n);
        }
        tw->spaceType = ZinTweenBase::SpaceType::Local;
        tw->from = in ? engine::Vector3{side, y, 0.0f} : engine::Vector3{0.0f, y, 0.0f};
        tw->to = in ? engine::Vector3{0.0f, y, 0.0f} : engine::Vector3{-side, y, 0.0f};
        // All bars run in step; the last one ends last within the frame (children update in order), so the
        // next phase starts with every bar in place.
        if (i + 1 == effs.size()) {
            EffectTweens::SetEnd(tw, this, in ? Action([this] { Middle(); }) : Action([this] {
                // Copied first, because the callback may call Show, which assigns onEnd_ while the
                // function is still running.
                Action end = onEnd_;
                if (end) end();
                Hide();
            }));
        } else {
            EffectTweens::SetEnd(tw, this, {});
        }
        tw->Play();
    }
}

void TransitionAnimation::Middle() {
    // A copy for the same reason as the end callback. It runs while the bars cover the area, and
    // the slide out starts only after it returns.
    Action middle = onMiddle_;
    if (middle) middle();
    SlideAll(false);
}

void TransitionAnimation::Hide() { gameObject()->SetActive(false); }
