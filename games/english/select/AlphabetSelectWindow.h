#pragma once
// The letter choice of the letter cards (18), letter tracing (20) and find the letter (21): every letter row
// with its stars of this game. A pick opens the tracing or the cards on that letter, then hands its index
// in the letter table to the caller's callback.

#include <functional>

#include "games/english/select/AlphabetSelectWindowAutoProduce.h"
#include "hub/catalogue/OtherGameType.h"

class AlphabetSelectWindow : public AlphabetSelectWindowAutoProduce {
    ENGINE_COMPONENT(AlphabetSelectWindow)

public:
    static constexpr float kEnterStep = 0.05f;

    static AlphabetSelectWindow* inst() { return Window::Inst<AlphabetSelectWindow>(); }

    std::function<void(int)> OnClickCustom;
    OtherGameType type = OtherGameType::NONE;

    // onClick may be empty.
    void SetDataAndShow(OtherGameType ogt, std::function<void(int)> onClick);

protected:
    void OnClickItem(int index) override;
    void DoShow() override;
    void DoTop() override;
};
