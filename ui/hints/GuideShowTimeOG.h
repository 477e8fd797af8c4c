#pragma once
// The idle-hint timer: every checkTimeSec seconds it looks at the monotonic clock, and once guideMilSec
// seconds have passed since it was last armed it raises ShowGuideEvent and re-arms. A timer never armed
// fires at its first look. Owners call Replay when the child acts and Stop / Continue around pauses. It also
// offers the hands: a tap, a slide between two points, and a slide along a list of points (a 0.6 s scale-in,
// then 0.6 s per leg).

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"

class GuideShowTimeOG : public engine::Component {
    ENGINE_COMPONENT(GuideShowTimeOG)

public:
    std::function<void()> ShowGuideEvent;
    // The idle interval in seconds.
    float guideMilSec = 5.0f;
    // Monotonic milliseconds after which the next hint is due.
    std::int64_t nextGuideTime = 0;
    float checkTimeSec = 1.0f;
    float curCheck = 0.0f;
    bool isStop = false;
    engine::Ref<ZinTweenPos> twPos;
    engine::Ref<ZinTweenScale> twScale;
    int posIdx = 0;

    void FreshNextGuideTime();
    // Re-arms, hides both hands and runs.
    void Replay();
    // Pauses and hides both hands.
    void Stop();
    // Runs again; the due time stays as it was.
    void Continue();
    void Hide();
    void ShowClickGuide(engine::GameObject* go);
    void ShowClickGuide(engine::Vector3 pos);
    void ShowDragGuide(engine::GameObject* start, engine::GameObject* end);
    void ShowDragGuide(engine::Vector3 start, engine::Vector3 end);
    // Along at least two world points; fewer logs "ShowDragGuide参数不正确" and shows nothing.
    void ShowDragGuide(const std::vector<engine::Vector3>& list);

    void Update() override;

private:
    void NextLeg();

    std::vector<engine::Vector3> points_;
};
