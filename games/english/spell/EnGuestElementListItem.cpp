/*
 * Keeps a slot's expected letter in right and the placed one in set, and switches between the
 * marker and the letter. SetData decides whether the slot is a gap, and the other methods follow
 * isNull. IsRight compares whole strings, so a letter must be placed in the same case as right.
 */
#include "games/english/spell/EnGuestElementListItem.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnGuestElementListItem, ZinListItem>(
    [](engine::TypeBuilder<EnGuestElementListItem>& type) {
        type.Field("noSetGo", &EnGuestElementListItem::noSetGo);
        type.Field("noSetImg", &EnGuestElementListItem::noSetImg);
        type.Field("txt", &EnGuestElementListItem::txt);
        type.Field("rightC", &EnGuestElementListItem::rightC);
        type.Field("errorC", &EnGuestElementListItem::errorC);
        type.Field("normalC", &EnGuestElementListItem::normalC);
    });
}  // namespace

void EnGuestElementListItem::Awake() {
    ZinListItem::Awake();
    if (!noSetImg && noSetGo) noSetImg = noSetGo->GetComponent<engine::Image>();
}

void EnGuestElementListItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    // The pointer form of any_cast gives null for another type instead of throwing, so a const
    // char* datum ends as an empty right, hence a gap.
    const auto* letter = std::any_cast<std::string>(&datum);
    right = letter ? *letter : std::string();
    isNull = right.empty() || right == " ";
    ShowEmpty();
    // Relies on isNull being settled above, since a gap takes no tint.
    SetColor(normalC);
}

void EnGuestElementListItem::ShowEmpty() {
    set.clear();
    Window::SetText(txt.Get(), "");
    Window::SetActive(noSetGo.Get(), !isNull);
}

void EnGuestElementListItem::ShowLetter(const std::string& text) {
    // A letter sent to a gap is dropped and set stays empty.
    if (isNull) {
        ShowEmpty();
        return;
    }
    set = text;
    Window::SetText(txt.Get(), text);
    Window::SetActive(noSetGo.Get(), false);
}

void EnGuestElementListItem::SetColor(engine::Color color) {
    if (isNull) return;
    if (engine::Text* label = txt.Get()) label->SetColor(color);
    if (engine::Image* img = noSetImg.Get()) img->SetColor(color);
}
