#pragma once
// An answer button of a math game: a click raises OnClickBtn; with a per-answer countdown (Endless) the
// countdown's bar fills by the time left and its end raises OnTimeEnd. After an answer the right or wrong
// mark shows. AskBtnInt shows a text answer, AskBtnIcon a picture.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

class CutDown;
class ZinClickComponentOG;

class AskBtnBase : public engine::Component {
    ENGINE_COMPONENT(AskBtnBase)

public:
    std::function<void()> OnClickBtn;
    std::function<void()> OnTimeEnd;
    engine::Ref<engine::GameObject> right;
    engine::Ref<engine::GameObject> wrong;
    engine::Ref<ZinClickComponentOG> btn;
    engine::Ref<engine::GameObject> cdGo;
    // Filled image: the share of the per-answer countdown left.
    engine::Ref<engine::Image> cdBar;
    engine::Ref<CutDown> cd;
    bool isRightAnswer = false;
    bool hasCd = false;

    // The answer (none for a button the question does not use), the click, the countdown seconds (0 or less:
    // none) and whether this is the right choice.
    virtual void SetData(const std::optional<std::string>& answer, std::function<void()> onClick, float seconds,
                         bool isRight);
    // Pauses and resumes the countdown when the button has one.
    virtual void Stop();
    virtual void Continue();
    // The right mark on the right answer, else the wrong mark.
    virtual void OpenLight();
    // Seconds left of the right-answer display after a wrong answer; the base shows nothing.
    virtual void SetErrorTime(float seconds);
    virtual void SetActive(bool active);

    void Awake() override;
    void Update() override;

protected:
    void setData(std::function<void()> onClick, float seconds, bool isRight);
    // "(n)": the seconds truncated toward zero, as the right answer's display shows them.
    static std::string ErrorTimeText(float seconds);
};
