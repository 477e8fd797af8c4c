/*
 * Turns the state of the CutDown base, curSecond out of second, into a slider position and a text.
 * The base calls in through DoTimeChange, which updates both widgets before OnTimeChange, so a
 * listener finds them current.
 */
#include "ui/widgets/CutDownBar.h"

#include <cmath>
#include <string>

#include "core/utils/UtilsTime.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"

template <>
struct engine::EnumNames<CutDownBar::CutDownType> {
    // A new CutDownType needs an entry here and a case in TimeText.
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, CutDownBar::CutDownType> kNames[] = {
        {"Second", CutDownBar::CutDownType::Second},
        {"MMSS", CutDownBar::CutDownType::MMSS},
        {"HHMMSS", CutDownBar::CutDownType::HHMMSS}};
};

namespace {
const bool kRegistered = engine::RegisterComponent<CutDownBar, CutDown>([](engine::TypeBuilder<CutDownBar>& type) {
    type.Field("bar", &CutDownBar::bar);
    type.Field("txt", &CutDownBar::txt);
    type.Field("cutDownType", &CutDownBar::cutDownType);
});
}  // namespace

std::string CutDownBar::TimeText(float remaining) const {
    // Dropping the fraction and adding one turns 4.3 into 5 and 0.2 into 1, so the last second
    // reads 1 rather than 0.
    const int s = static_cast<int>(std::trunc(remaining)) + 1;
    switch (cutDownType) {
        case CutDownType::Second: return std::to_string(s);
        case CutDownType::MMSS: return UtilsTime::GetMMSSString(s);
        case CutDownType::HHMMSS: return UtilsTime::GetHHMMSSString(s);
    }
    return std::to_string(s);
}

void CutDownBar::DoTimeChange() {
    // With second at 10 and curSecond at 2.5 the slider gets 0.25; a zero length gives 0 instead
    // of a division by zero.
    if (engine::Slider* slider = bar.Get()) slider->SetValue(second > 0.0f ? curSecond / second : 0.0f);
    if (engine::Text* text = txt.Get()) text->SetText(TimeText(curSecond));
    if (OnTimeChange) OnTimeChange();
}
