#pragma once
// A picture answer button: hidden for no answer, else the picture OnGetIcon gives for the answer; the seconds
// of the right-answer display show in errTime, "(2)".

#include <memory>

#include "games/math/view/AskBtnBase.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

class AskBtnIcon : public AskBtnBase {
    ENGINE_COMPONENT(AskBtnIcon)

public:
    std::function<std::shared_ptr<engine::Sprite>(const std::string&)> OnGetIcon;
    engine::Ref<engine::Image> icon;
    std::shared_ptr<engine::Sprite> sp;
    engine::Ref<engine::Text> errTime;

    void SetData(const std::optional<std::string>& answer, std::function<void()> onClick, float seconds,
                 bool isRight) override;
    void SetErrorTime(float seconds) override;
};
