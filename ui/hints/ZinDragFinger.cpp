/*
 * Keeps one sliding hand and plays a slide in two stages. Play calls Begin, which stops the tweens
 * and shows the hand at the start, then MoveAfterScale, which runs the scale-in and starts the
 * move from its end handler. The move's own end handler hides the hand, about 1.4 s after the
 * start.
 */
#include "ui/hints/ZinDragFinger.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectTweens.h"
#include "ui/hints/GuideHand.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinDragFinger>();
}  // namespace

ZinDragFinger* ZinDragFinger::inst() {
    static engine::Ref<ZinDragFinger> instance;
    if (ZinDragFinger* live = instance.Get()) return live;
    engine::GameObject* hand = GuideHand::Make(kClassName);
    if (!hand) return nullptr;
    ZinDragFinger* finger = hand->AddComponent<ZinDragFinger>();
    instance = finger;
    return finger;
}

void ZinDragFinger::Begin(engine::Vector3 start) {
    if (!tween) {
        tween = UtilsGameObject::MayComponent<ZinTweenPos>(gameObject());
        tween->spaceType = ZinTweenBase::SpaceType::World;
    }
    if (!scaleTw) scaleTw = UtilsGameObject::MayComponent<ZinTweenScale>(gameObject());
    // Stopped before the hand is placed, or a move still running could carry it away from the new
    // start.
    tween->Stop();
    scaleTw->Stop();
    transform()->SetPosition(start);
    gameObject()->SetActive(true);
}

// Takes functions, not positions, because the end points are read only when the scale-in ends.
// Begin must have run first, since it fills scaleTw and tween.
void ZinDragFinger::MoveAfterScale(std::function<engine::Vector3()> from, std::function<engine::Vector3()> to) {
    ZinTweenScale* scale = scaleTw.Get();
    scale->from = StartScale;
    scale->to = EndScale;
    scale->easeType = ZinTweenBase::EaseType::Line;
    EffectTweens::SetEnd(scale, this, [this, from = std::move(from), to = std::move(to)] {
        ZinTweenPos* move = tween.Get();
        if (!move) return;
        // Every setting is written again for each slide: the point-list slide of GuideShowTimeOG
        // uses the same components and leaves its own values, such as a 0.6 s duration, on them.
        move->spaceType = ZinTweenBase::SpaceType::World;
        move->from = from();
        move->to = to();
        move->easeType = ZinTweenBase::EaseType::Line;
        move->duration = MoveTime;
        move->delay = 0.0f;
        EffectTweens::SetEnd(move, this, [this] { gameObject()->SetActive(false); });
        move->Play();
    });
    scale->duration = ScaleTime;
    scale->delay = 0.0f;
    scale->Play();
}

void ZinDragFinger::Play(engine::GameObject* start, engine::GameObject* end) {
    Begin(GuideHand::WorldPosition(start));
    // References rather than raw pointers, so that an object destroyed during the scale-in is seen
    // as missing when the move reads its position.
    engine::Ref<engine::GameObject> s(start), e(end);
    MoveAfterScale([s] { return GuideHand::WorldPosition(s.Get()); },
                   [e] { return GuideHand::WorldPosition(e.Get()); });
}

void ZinDragFinger::Play(engine::Vector3 start, engine::Vector3 end) {
    Begin(start);
    // Fixed points need no second reading, so the functions simply return the captured values.
    MoveAfterScale([start] { return start; }, [end] { return end; });
}

void ZinDragFinger::Hide() { gameObject()->SetActive(false); }
