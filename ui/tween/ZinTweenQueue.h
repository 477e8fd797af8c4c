#pragma once
// Plays a list of phases one after another on one tween of its own object: each phase has a time and a
// target; a phase of 0 s jumps to its target and goes on at once. The driven tween is the first set of
// scale, pos, rot, number, alpha, color; scale, position and rotation phases come from `vectors`, number and
// opacity phases from `floats`, colour phases from `colors`. A looping queue runs at most one pass a frame,
// so a list of only 0 s phases restarts on the next frame instead of spinning.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/tween/ZinTweenColor.h"
#include "ui/tween/ZinTweenNumber.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenRot.h"
#include "ui/tween/ZinTweenScale.h"

class ZinTweenQueue : public engine::Component {
    ENGINE_COMPONENT(ZinTweenQueue)

public:
    struct FloatPhase {
        float time = 0.0f;
        float val = 0.0f;
    };
    struct VectorPhase {
        float time = 0.0f;
        engine::Vector3 val;
    };
    struct ColorPhase {
        float time = 0.0f;
        engine::Color val = engine::Color::white();
    };

    // After each phase, with its index.
    engine::Event<int> OnPlayPhaseEnd;
    // After the last phase (before a loop starts again).
    engine::Event<> OnPlayEnd;
    engine::Ref<ZinTweenScale> scale;
    engine::Ref<ZinTweenPos> pos;
    engine::Ref<ZinTweenNumber> number;
    engine::Ref<ZinTweenAlpha> alpha;
    engine::Ref<ZinTweenColor> color;
    engine::Ref<ZinTweenRot> rot;
    bool autoPlay = false;
    bool autoPlayEnabled = false;
    bool loop = false;
    std::vector<FloatPhase> floats;
    std::vector<VectorPhase> vectors;
    std::vector<ColorPhase> colors;
    int curIdx = 0;
    // The driven tween.
    engine::Ref<ZinTweenBase> tw;

    // From phase 0.
    void Play();
    // Clears the driven tween's end handlers and stops it.
    void Stop();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    enum class Kind { None, Scale, Pos, Rot, Number, Alpha, Color };

    // Finds the driven tween once (also for queues built in code after they woke).
    ZinTweenBase* Driven();
    int PhaseCount() const;
    void PlayPhase(int i);
    void NextPhase();

    Kind kind_ = Kind::None;
    int passFrame_ = -1;        // the frame the current pass began
    bool restartPending_ = false;
};
