/*
 * Shows an answer as a picture: SetData asks OnGetIcon for the sprite that belongs to the answer
 * string, then leaves click, marks and countdown to the base's setData.
 */
#include "games/math/view/AskBtnIcon.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AskBtnIcon, AskBtnBase>([](engine::TypeBuilder<AskBtnIcon>& type) {
    type.Field("icon", &AskBtnIcon::icon);
    type.Field("errTime", &AskBtnIcon::errTime);
});
}  // namespace

void AskBtnIcon::SetData(const std::optional<std::string>& value, std::function<void()> onClick, float seconds,
                         bool isRight) {
    if (!value) {
        gameObject()->SetActive(false);
    } else {
        gameObject()->SetActive(true);
        // Hidden and shown again, so a text left from the last question's display starts clean.
        if (engine::Text* text = errTime.Get()) {
            text->SetText("");
            Window::SetActive(text->gameObject(), false);
            Window::SetActive(text->gameObject(), true);
        }
        // Without a handler the sprite becomes null, so the last question's picture is not kept.
        sp = OnGetIcon ? OnGetIcon(*value) : nullptr;
        if (engine::Image* image = icon.Get()) image->SetSprite(sp);
    }
    // Runs for a hidden button too, so its old callback is replaced and its countdown follows the
    // new seconds.
    setData(std::move(onClick), seconds, isRight);
}

void AskBtnIcon::SetErrorTime(float seconds) {
    if (engine::Text* text = errTime.Get()) text->SetText(ErrorTimeText(seconds));
}
