#pragma once
// The binding half of the parental gate: its keypad, texts and close button by path.

#include <array>

#include "ui/window/Window.h"

class ZinClickComponentOG;
class ZinTweenScale;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ParentCenterEnterWindowAutoProduceCode : public Window {
    ENGINE_COMPONENT(ParentCenterEnterWindowAutoProduceCode)

public:
    engine::Ref<ZinClickComponentOG> btn_Close;
    // btn_0 .. btn_9 by digit.
    std::array<engine::Ref<ZinClickComponentOG>, 10> btn_digits;
    engine::Ref<ZinClickComponentOG> btn_x;
    engine::Ref<ZinClickComponentOG> btn_yes;
    engine::Ref<engine::Text> lab_question;
    engine::Ref<engine::Text> lab_title;
    engine::Ref<engine::Text> lab_answer;
    engine::Ref<engine::Image> sp_input;
    engine::Ref<ZinTweenScale> tw;

protected:
    void DoInit() override;
};
