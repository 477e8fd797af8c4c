#pragma once
// A text answer button: shows the answer (empty for none) and, during the right-answer display, the answer
// followed by the seconds left, "7(2)".

#include "games/math/view/AskBtnBase.h"

namespace engine {
class Text;
}  // namespace engine

class AskBtnInt : public AskBtnBase {
    ENGINE_COMPONENT(AskBtnInt)

public:
    engine::Ref<engine::Text> answer;
    std::string answerInt;

    void SetData(const std::optional<std::string>& answer, std::function<void()> onClick, float seconds,
                 bool isRight) override;
    void SetErrorTime(float seconds) override;
};
