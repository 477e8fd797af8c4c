/*
 * Fills a pooled box, opens it and closes it again after a button press. Show stores the two
 * actions and the texts; Press runs the chosen action and then calls Hide. With a tween, Hide only
 * starts the closing animation, and the callback set in Awake returns the box to the pool when
 * that ends; without one the box goes back at once.
 */
#include "ui/message/MessageBox.h"

#include "core/language/LanguageManager.h"
#include "core/pools/GameObjectPoolManager.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/UtilsOrielUI.h"
#include "ui/input/ZinButton.h"
#include "ui/message/TweenInOutComponent.h"

namespace {

const bool kRegistered = engine::RegisterComponent<MessageBox>([](auto& type) {
    type.Field("btn1", &MessageBox::btn1);
    type.Field("btn2", &MessageBox::btn2);
    type.Field("txt1", &MessageBox::txt1);
    type.Field("txt2", &MessageBox::txt2);
    type.Field("contentTxt", &MessageBox::contentTxt);
    type.Field("titleTxt", &MessageBox::titleTxt);
    type.Field("tween", &MessageBox::tween);
    type.Field("panel", &MessageBox::panel);
});

}  // namespace

void MessageBox::Awake() {
    if (ZinButton* b = btn1.Get()) b->OnClick.Add(this, [this](engine::GameObject*) { Press(true); });
    if (ZinButton* b = btn2.Get()) b->OnClick.Add(this, [this](engine::GameObject*) { Press(false); });
    if (TweenInOutComponent* t = tween.Get()) {
        // A checked reference, since the animation's end may come after the box is gone.
        engine::Ref<MessageBox> self = this;
        t->OnTweenOutEvent = [self] {
            if (MessageBox* box = self.Get()) box->BackToPool();
        };
    }
}

void MessageBox::Show(const std::string& title, const std::string& content, std::function<void()> left,
                      std::function<void()> right, std::optional<std::string> leftTxt,
                      std::optional<std::string> rightTxt) {
    // Both are replaced on each Show, so a reused box cannot run the actions of its previous
    // question.
    leftFunc = std::move(left);
    rightFunc = std::move(right);
    // Only a missing caption is filled in; an empty string stays empty.
    if (!leftTxt) leftTxt = LanguageManager::inst().GetTxt("是");
    if (!rightTxt) rightTxt = LanguageManager::inst().GetTxt("否");
    UtilsOrielUI::SetText(txt1.Get(), *leftTxt);
    UtilsOrielUI::SetText(txt2.Get(), *rightTxt);
    UtilsOrielUI::SetText(contentTxt.Get(), content);
    UtilsOrielUI::SetText(titleTxt.Get(), title);
    if (engine::Text* t = titleTxt.Get()) t->gameObject()->SetActive(!title.empty());
    gameObject()->SetActive(true);
    if (TweenInOutComponent* t = tween.Get()) t->PlayTweenIn();
}

void MessageBox::Press(bool left) {
    // A copy: the action may reuse this box's fields (another Show on a box it opens).
    std::function<void()> action = left ? leftFunc : rightFunc;
    // Calling an empty std::function throws, so a button without an action just closes the box.
    if (action) action();
    Hide();
}

void MessageBox::Hide() {
    if (TweenInOutComponent* t = tween.Get()) {
        t->PlayTweenOut();
        // Going on to BackToPool here would take the box away before its closing animation is
        // seen.
        return;
    }
    BackToPool();
}

void MessageBox::BackToPool() {
    if (GameObjectPoolManager* pool = GameObjectPoolManager::inst()) {
        // The key has to match the one MessageBoxManager takes boxes with.
        pool->ReturnGameObjectPool(gameObject(), "messageBox");
    } else {
        gameObject()->SetActive(false);
    }
}
