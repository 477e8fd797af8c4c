/*
 * Asks a sum and runs the pending action once the typed answer matches. SetDataAndShow stores the
 * action, shows the window and draws the numbers; the button handlers from DoInit then edit the
 * answer, and Confirm compares it. The answer label itself holds the typed digits, so there is no
 * second copy to keep in step.
 */
#include "services/gate/ParentCenterEnterWindow.h"

#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ParentCenterEnterWindow, ParentCenterEnterWindowAutoProduceCode>();
}  // namespace

void ParentCenterEnterWindow::DoInit() {
    // The base binds the buttons used below, so it has to run first.
    ParentCenterEnterWindowAutoProduceCode::DoInit();
    for (int digit = 0; digit <= 9; ++digit) SetOnClick(btn_digits[digit].Get(), [this, digit] { AddNumber(digit); });
    SetOnClick(btn_x.Get(), [this] { Delete(); });
    SetOnClick(btn_yes.Get(), [this] { Confirm(); });
    SetOnClick(btn_Close.Get(), [this] { Hide(); });
}

void ParentCenterEnterWindow::SetDataAndShow(DoThingType data, bool playHelpSe, std::function<void()> params) {
    if (playHelpSe) engine::LogError("ParentCenterEnterWindow: there is no help sound");
    DoData = data;
    param = std::move(params);
    Show();
    // The upper limit is left out: 50 gives at most 49, so the largest sum is 98 and fits
    // kMaxAnswerLength. Larger limits must keep the sum within three digits.
    const int a = engine::Random::Range(1, add1);
    const int b = engine::Random::Range(1, add2);
    question = std::to_string(a) + "+" + std::to_string(b) + "=";
    answer = std::to_string(a + b);
    SetText(lab_question.Get(), question);
    SetTyped("");
}

void ParentCenterEnterWindow::DoShow() {
    if (ZinTweenScale* scale = tw.Get()) {
        scale->ResetToBeginning();
        scale->Play();
    }
}

std::string ParentCenterEnterWindow::typed() const {
    const engine::Text* text = lab_answer.Get();
    return text ? text->text() : std::string();
}

void ParentCenterEnterWindow::SetTyped(const std::string& text) {
    SetText(lab_answer.Get(), text);
}

void ParentCenterEnterWindow::AddNumber(int digit) {
    const std::string now = typed();
    if (static_cast<int>(now.size()) >= kMaxAnswerLength) return;
    // The answer is compared as text, so a leading zero would make a right sum wrong: "042" is not
    // "42".
    if (digit == 0 && now.empty()) return;
    SetTyped(now + std::to_string(digit));
}

void ParentCenterEnterWindow::Delete() {
    std::string now = typed();
    if (now.empty()) return;
    now.pop_back();
    SetTyped(now);
}

void ParentCenterEnterWindow::Confirm() {
    // The second test keeps the gate shut before any question was asked, when both texts are
    // empty.
    if (typed() != answer || answer.empty()) {
        MessageBoxManager::inst().ShowMessageTip(LanguageManager::inst().GetTxt("回答错误"), 1.5f);
        return;
    }
    // Taken first: the action runs once, even when it opens this gate again.
    std::function<void()> action = std::move(param);
    param = nullptr;
    // Hidden before the action runs, so a gate the action opens again stays open.
    Hide();
    // With ChangeToGame a right answer only closes the window.
    if (DoData == DoAction && action) action();
}
