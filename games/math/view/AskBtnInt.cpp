/*
 * Keeps the answer text apart from what is on screen, so the seconds can be rewritten without
 * piling up.
 */
#include "games/math/view/AskBtnInt.h"

#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AskBtnInt, AskBtnBase>(
    [](engine::TypeBuilder<AskBtnInt>& type) { type.Field("answer", &AskBtnInt::answer); });
}  // namespace

void AskBtnInt::SetData(const std::optional<std::string>& value, std::function<void()> onClick, float seconds,
                        bool isRight) {
    answerInt = value.value_or("");
    if (engine::Text* text = answer.Get()) text->SetText(answerInt);
    setData(std::move(onClick), seconds, isRight);
}

void AskBtnInt::SetErrorTime(float seconds) {
    // Built from answerInt and not from the shown text, so "7(2)" is followed by "7(1)" and not by
    // "7(2)(1)".
    if (engine::Text* text = answer.Get()) text->SetText(answerInt + ErrorTimeText(seconds));
}
