/*
 * Switches a number display between two layouts, whole and fraction, by turning one object on and
 * the other off, so one component can show either kind in turn.
 */
#include "games/math/sort/FenShuComponent.h"

#include <string>

#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<FenShuComponent>([](engine::TypeBuilder<FenShuComponent>& type) {
    type.Field("txtZhengShu", &FenShuComponent::txtZhengShu);
    type.Field("goNum", &FenShuComponent::goNum);
    type.Field("txtZhengShuF", &FenShuComponent::txtZhengShuF);
    type.Field("txtFenZi", &FenShuComponent::txtFenZi);
    type.Field("txtFenMu", &FenShuComponent::txtFenMu);
    type.Field("goFenShu", &FenShuComponent::goFenShu);
    type.Field("line69", &FenShuComponent::line69);
});
}  // namespace

// The match is on the whole value, so 16 or -9 gets no line.
bool FenShuComponent::NeedsUnderline(int value) {
    switch (value) {
        case 6:
        case 9:
        case 66:
        case 69:
        case 96:
        case 99:
            return true;
        default:
            return false;
    }
}

void FenShuComponent::SetNumber(int value) {
    Window::SetActive(goNum.Get(), true);
    Window::SetActive(goFenShu.Get(), false);
    Window::SetText(txtZhengShu.Get(), value);
    Window::SetActive(line69.Get(), NeedsUnderline(value));
}

void FenShuComponent::SetFenShu(int num, int fenzi, int fenmu) {
    if (fenzi == 0 && fenmu == 0) {
        SetNumber(num);
        return;
    }
    Window::SetActive(goNum.Get(), false);
    // An earlier 6 or 9 may have left the line on, so the fraction layout has to clear it.
    Window::SetActive(line69.Get(), false);
    Window::SetActive(goFenShu.Get(), true);
    // A zero whole part is blanked rather than printed: (0, 1, 2) reads 1 over 2, while (1, 1, 2)
    // reads 1 and 1 over 2.
    Window::SetText(txtZhengShuF.Get(), num == 0 ? std::string() : std::to_string(num));
    Window::SetText(txtFenZi.Get(), fenzi);
    Window::SetText(txtFenMu.Get(), fenmu);
}
