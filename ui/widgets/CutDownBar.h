#pragma once
// A countdown shown as a slider of the remaining fraction and a text of the remaining whole seconds
// (rounded up), as a plain number, "mm:ss" or "hh:mm:ss".

#include <functional>

#include "core/timers/CutDown.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class CutDownBar : public CutDown {
    ENGINE_COMPONENT(CutDownBar)

public:
    enum class CutDownType { Second, MMSS, HHMMSS };

    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::Text> txt;
    CutDownType cutDownType = CutDownType::Second;
    // On every tick while running.
    std::function<void()> OnTimeChange;

    // The countdown the bar shows (the bar is one).
    CutDown* down() { return this; }

    // The text for a remaining time: the whole seconds plus one, in cutDownType's form.
    std::string TimeText(float remaining) const;

protected:
    void DoTimeChange() override;
};
