/*
 * Draws one cell by switching its parts on and off. OnDisplay binds the element and clears the old
 * marks, and Refresh redraws from the element's type. The Active and Be... methods change only the
 * look, so the next Refresh goes by whatever type the element has by then.
 */
#include "games/puzzle/sudoku/SudokuElementItem.h"

#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/puzzle/sudoku/SudokuEleFlashComponent.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SudokuElementItem, ListItem>([](auto& type) {
    type.Field("contentGo", &SudokuElementItem::contentGo);
    type.Field("icon", &SudokuElementItem::icon);
    type.Field("txt", &SudokuElementItem::txt);
    type.Field("txt_token", &SudokuElementItem::txt_token);
    type.Field("beActive", &SudokuElementItem::beActive);
    type.Field("light", &SudokuElementItem::light);
    type.Field("lightSameNumber", &SudokuElementItem::lightSameNumber);
    type.Field("error", &SudokuElementItem::error);
    type.Field("error2", &SudokuElementItem::error2);
    type.Field("flash", &SudokuElementItem::flash);
});

// Parts that are not bound are skipped.
void Show(const engine::Ref<engine::GameObject>& go, bool flag) {
    if (engine::GameObject* g = go.Get()) g->SetActive(flag);
}
}  // namespace

void SudokuElementItem::OnDisplay(const std::any& datum) {
    ListItem::OnDisplay(datum);
    const SudokuElementPtr* cell = std::any_cast<SudokuElementPtr>(&datum);
    element = cell ? *cell : nullptr;
    SetErrors(false);
    Show(light, false);
    Show(lightSameNumber, false);
    Show(beActive, false);
    if (engine::Text* t = txt.Get()) t->gameObject()->SetActive(false);
    if (engine::Text* t = txt_token.Get()) t->gameObject()->SetActive(false);
    Refresh();
    // Cancels a flash still pending from the cell shown before.
    if (SudokuEleFlashComponent* f = flash.Get()) f->Hide();
}

// An empty cell matches no case and stays blank, since the content is hidden first.
void SudokuElementItem::Refresh() {
    Show(contentGo, false);
    if (!element) return;
    switch (element->type) {
        case SudokuElement::EleType::Error:
            SetErrors(true);
            // The element does not store the wrong digit, so this shows again whatever picture the
            // icon last received.
            Show(contentGo, true);
            Show(light, false);
            break;
        case SudokuElement::EleType::Kowned:
            ShowDigit(element->num);
            break;
        default:
            break;
    }
}

void SudokuElementItem::ShowDigit(int digit) {
    Show(contentGo, true);
    if (engine::Text* t = txt.Get()) t->gameObject()->SetActive(false);
    if (AutoIconSizeComponentOG* i = icon.Get()) {
        i->gameObject()->SetActive(true);
        i->SetSprite(GetItemIcon ? GetItemIcon("", digit) : nullptr);
    }
}

void SudokuElementItem::SetErrors(bool flag) {
    Show(error, flag);
    Show(error2, flag);
}

// Switching off also removes the selection light and error marks; the same-number light goes out
// either way.
void SudokuElementItem::Active(bool flag) {
    Show(beActive, flag);
    if (!flag) {
        Show(light, false);
        SetErrors(false);
    }
    Show(lightSameNumber, false);
}

void SudokuElementItem::BeSelected() {
    Show(light, true);
    SetErrors(false);
}

// Takes the wrong picture away along with its marks.
void SudokuElementItem::BeNoError() {
    Show(contentGo, false);
    SetErrors(false);
}

// Draws the wrong digit itself; the overload without a digit reuses the picture already there.
void SudokuElementItem::BeError(int digit) {
    ShowDigit(digit);
    SetErrors(true);
    Show(light, false);
}

void SudokuElementItem::BeError() {
    SetErrors(true);
    Show(contentGo, true);
    Show(light, false);
}

void SudokuElementItem::BeSameNumber(bool flag) {
    Show(lightSameNumber, flag);
}
