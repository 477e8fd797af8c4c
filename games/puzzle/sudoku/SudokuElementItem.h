#pragma once
// A cell of the sudoku board (older list family): shows one SudokuElement as its digit's picture, with the
// selection glow, the same-number highlight, the two error marks and the completion flash.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "games/puzzle/sudoku/SudokuElement.h"
#include "ui/lists/ListItem.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine
class AutoIconSizeComponentOG;
class SudokuEleFlashComponent;

class SudokuElementItem : public ListItem {
    ENGINE_COMPONENT(SudokuElementItem)

public:
    // The picture of a digit (the path is not used); set by the window.
    static inline std::function<std::shared_ptr<engine::Sprite>(const std::string& path, int digit)> GetItemIcon;

    engine::Ref<engine::GameObject> contentGo;
    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Text> txt_token;
    engine::Ref<engine::GameObject> beActive;
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::GameObject> lightSameNumber;
    engine::Ref<engine::GameObject> error;
    engine::Ref<engine::GameObject> error2;
    engine::Ref<SudokuEleFlashComponent> flash;

    SudokuElementPtr element;

    // Every mark off, the cell drawn from its type, a pending flash cancelled.
    void OnDisplay(const std::any& datum) override;
    void Refresh();
    void Active(bool flag);
    void BeSelected();
    void BeNoError();
    // The wrong digit's picture with both error marks.
    void BeError(int digit);
    void BeError();
    void BeSameNumber(bool flag);

private:
    void ShowDigit(int digit);
    void SetErrors(bool flag);
};
