/*
 * Links a button's click and countdown to callbacks that change with each question. Awake wires
 * the inner components once, setData then swaps the callback and restarts or stops the countdown,
 * and Update copies the time left to the bar. The hasCd flag, set in setData, decides whether Stop
 * and Continue touch the countdown.
 */
#include "games/math/view/AskBtnBase.h"

#include <cmath>

#include "core/timers/CutDown.h"
#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AskBtnBase>([](engine::TypeBuilder<AskBtnBase>& type) {
    type.Field("right", &AskBtnBase::right);
    type.Field("wrong", &AskBtnBase::wrong);
    type.Field("btn", &AskBtnBase::btn);
    type.Field("cdGo", &AskBtnBase::cdGo);
    type.Field("cdBar", &AskBtnBase::cdBar);
    type.Field("cd", &AskBtnBase::cd);
});
}  // namespace

// The lambdas look up OnClickBtn and OnTimeEnd when the event fires, so a callback assigned later
// takes effect without wiring again.
void AskBtnBase::Awake() {
    if (ZinClickComponentOG* click = btn.Get()) {
        click->OnClick = [this](engine::GameObject*) {
            if (OnClickBtn) OnClickBtn();
        };
    }
    if (CutDown* down = cd.Get()) {
        down->OnTimeEnd = [this](CutDown*) {
            if (OnTimeEnd) OnTimeEnd();
        };
    }
}

void AskBtnBase::SetData(const std::optional<std::string>& /*answer*/, std::function<void()> onClick, float seconds,
                         bool isRight) {
    setData(std::move(onClick), seconds, isRight);
}

void AskBtnBase::setData(std::function<void()> onClick, float seconds, bool isRight) {
    isRightAnswer = isRight;
    OnClickBtn = std::move(onClick);
    Window::SetActive(right.Get(), false);
    Window::SetActive(wrong.Get(), false);
    hasCd = seconds > 0;
    if (hasCd) {
        Window::SetActive(cdGo.Get(), true);
        if (CutDown* down = cd.Get()) down->StartCutDown(seconds, false);
    } else {
        Window::SetActive(cdGo.Get(), false);
        // A reused button may still be counting for its last question.
        if (CutDown* down = cd.Get()) down->Stop();
    }
}

void AskBtnBase::Update() {
    engine::GameObject* go = cdGo.Get();
    CutDown* down = cd.Get();
    engine::Image* bar = cdBar.Get();
    if (!go || !go->activeInHierarchy() || !down || !bar) return;
    // With 1.5 of 6 seconds left the bar shows 0.25; a zero total gives an empty bar instead of a
    // division by zero.
    bar->SetFillAmount(down->second > 0 ? down->curSecond / down->second : 0.0f);
}

void AskBtnBase::Stop() {
    if (CutDown* down = cd.Get(); down && hasCd) down->Stop();
}

// Without the hasCd check, resuming the game could revive a countdown that setData had stopped.
void AskBtnBase::Continue() {
    if (CutDown* down = cd.Get(); down && hasCd) down->Continue();
}

void AskBtnBase::OpenLight() {
    Window::SetActive((isRightAnswer ? right : wrong).Get(), true);
}

void AskBtnBase::SetErrorTime(float /*seconds*/) {}

void AskBtnBase::SetActive(bool active) {
    gameObject()->SetActive(active);
}

// 2.9 gives "(2)", and anything below one second gives "(0)".
std::string AskBtnBase::ErrorTimeText(float seconds) {
    return "(" + std::to_string(static_cast<int>(std::trunc(seconds))) + ")";
}
