/*
 * Decides when an idle hint is due and shows the hands that give it. Update adds up frame time
 * and, at each check, compares the monotonic clock with nextGuideTime, then calls ShowGuideEvent.
 * Taps and two-point slides are passed to the finger components; a slide along a list is run here,
 * with tweens on the drag finger's own object and NextLeg as the end handler that steps from point
 * to point.
 */
#include "ui/hints/GuideShowTimeOG.h"

#include "core/utils/UtilsGameObject.h"
#include "core/utils/UtilsTime.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "ui/effects/EffectTweens.h"
#include "ui/hints/ZinClickFinger.h"
#include "ui/hints/ZinDragFinger.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GuideShowTimeOG>([](auto& type) {
    type.Field("guideMilSec", &GuideShowTimeOG::guideMilSec);
    type.Field("checkTimeSec", &GuideShowTimeOG::checkTimeSec);
    type.Field("isStop", &GuideShowTimeOG::isStop);
});
}  // namespace

void GuideShowTimeOG::FreshNextGuideTime() {
    // guideMilSec holds seconds despite its name: the default 5 arms the timer 5000 ms ahead.
    nextGuideTime = UtilsTime::GetMonotonicMilSecond() + static_cast<std::int64_t>(guideMilSec * 1000.0f);
}

void GuideShowTimeOG::Replay() {
    curCheck = 0.0f;
    FreshNextGuideTime();
    Hide();
    isStop = false;
}

void GuideShowTimeOG::Stop() {
    isStop = true;
    Hide();
}

void GuideShowTimeOG::Continue() { isStop = false; }

void GuideShowTimeOG::Hide() {
    // inst() makes a hand that does not exist yet, so even a first Hide can load one, which then
    // stays inactive until shown.
    if (auto* tap = ZinClickFinger::inst()) tap->Hide();
    if (auto* slide = ZinDragFinger::inst()) slide->Hide();
}

void GuideShowTimeOG::ShowClickGuide(engine::GameObject* go) {
    if (auto* tap = ZinClickFinger::inst()) tap->Show(go);
}

void GuideShowTimeOG::ShowClickGuide(engine::Vector3 pos) {
    if (auto* tap = ZinClickFinger::inst()) tap->Show(pos);
}

void GuideShowTimeOG::ShowDragGuide(engine::GameObject* start, engine::GameObject* end) {
    if (auto* slide = ZinDragFinger::inst()) slide->Play(start, end);
}

void GuideShowTimeOG::ShowDragGuide(engine::Vector3 start, engine::Vector3 end) {
    if (auto* slide = ZinDragFinger::inst()) slide->Play(start, end);
}

void GuideShowTimeOG::ShowDragGuide(const std::vector<engine::Vector3>& list) {
    if (list.size() < 2) {
        engine::LogError("GuideShowTimeOG: ShowDragGuide参数不正确");
        return;
    }
    ZinDragFinger* slide = ZinDragFinger::inst();
    if (!slide) return;
    engine::GameObject* hand = slide->gameObject();
    hand->SetActive(true);
    // The hand may have been destroyed and made again since the last slide, so the cached tweens
    // must still belong to the present one.
    if (!twPos || !twScale || twPos->gameObject() != hand) {
        twPos = UtilsGameObject::MayComponent<ZinTweenPos>(hand);
        twPos->spaceType = ZinTweenBase::SpaceType::World;
        twPos->duration = ZinDragFinger::ScaleTime;
        twScale = UtilsGameObject::MayComponent<ZinTweenScale>(hand);
        twScale->from = ZinDragFinger::StartScale;
        twScale->to = ZinDragFinger::EndScale;
        twScale->duration = ZinDragFinger::ScaleTime;
    }
    // Copied because NextLeg reads the points from later callbacks, after the caller's list may be
    // gone.
    points_ = list;
    // Both tweens report to NextLeg: the end of the scale-in starts the first leg, and each
    // finished leg starts the next.
    EffectTweens::SetEnd(twPos.Get(), this, [this] { NextLeg(); });
    EffectTweens::SetEnd(twScale.Get(), this, [this] { NextLeg(); });
    twPos->from = points_[0];
    // Puts the hand on the first point; the Stop after it keeps the move idle until the scale-in
    // ends.
    twPos->ResetToFrom();
    twPos->Stop();
    twScale->ResetToBeginning();
    twScale->Play();
    posIdx = 0;
}

// With three points, the scale-in's end makes posIdx 1 and moves from point 0 to 1, the next end
// moves from 1 to 2, and the third makes posIdx 3 and hides the hand.
void GuideShowTimeOG::NextLeg() {
    ++posIdx;
    ZinTweenPos* move = twPos.Get();
    if (!move || posIdx >= static_cast<int>(points_.size())) {
        if (move) move->gameObject()->SetActive(false);
        return;
    }
    move->from = points_[static_cast<std::size_t>(posIdx - 1)];
    move->to = points_[static_cast<std::size_t>(posIdx)];
    move->duration = ZinDragFinger::ScaleTime;
    move->easeType = ZinTweenBase::EaseType::Line;
    move->Play();
}

void GuideShowTimeOG::Update() {
    if (isStop) return;
    curCheck += engine::Time::deltaTime();
    if (curCheck <= checkTimeSec) return;
    // Subtracts instead of zeroing, so the overshoot counts toward the next check: 1.02 s with a 1
    // s interval leaves 0.02.
    curCheck -= checkTimeSec;
    std::int64_t now = UtilsTime::GetMonotonicMilSecond();
    if (now <= nextGuideTime) return;
    if (ShowGuideEvent) ShowGuideEvent();
    // Counted from this check and not from the old due time, so a late hint is not followed by a
    // burst of missed ones.
    nextGuideTime = now + static_cast<std::int64_t>(guideMilSec * 1000.0f);
}
