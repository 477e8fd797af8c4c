#pragma once
// A pooled two-button box. Show sets the captions (a missing caption is the localised "是" on the left and
// "否" on the right), the message and the title (an empty title hides its band, so the message takes the
// room), opens the box and plays its opening animation. A button runs its action while the box is still open
// (so the action may open another box or tip), then closes the box; a box counts as showing until its closing
// animation ended and it went back to the "messageBox" pool.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class TweenInOutComponent;
class ZinButton;

class MessageBox : public engine::Component {
    ENGINE_COMPONENT(MessageBox)

public:
    std::function<void()> leftFunc;
    std::function<void()> rightFunc;
    engine::Ref<ZinButton> btn1;
    engine::Ref<ZinButton> btn2;
    engine::Ref<engine::Text> txt1;
    engine::Ref<engine::Text> txt2;
    engine::Ref<engine::Text> contentTxt;
    engine::Ref<engine::Text> titleTxt;
    // Optional open and close animation.
    engine::Ref<TweenInOutComponent> tween;
    // The card the box draws (message, title and buttons); tips keep clear of it.
    engine::Ref<engine::RectTransform> panel;

    void Show(const std::string& title, const std::string& content, std::function<void()> left,
              std::function<void()> right, std::optional<std::string> leftTxt, std::optional<std::string> rightTxt);
    void Hide();

    void Awake() override;

private:
    void Press(bool left);
    void BackToPool();
};
