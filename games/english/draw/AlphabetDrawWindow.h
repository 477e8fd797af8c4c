#pragma once
// Letter tracing (game 20): the capital letter traced 3 times, then the small letter 3 times, the bar's
// stars opening on the way; then the letter's stars are kept and the English result window opens, whose
// continue traces the same letter again.

#include <memory>
#include <string>

#include "core/table/EnglishAlphabet.h"
#include "games/english/draw/AlphabetDrawWindowAutoProduce.h"

class AlphabetDrawWindow : public AlphabetDrawWindowAutoProduce {
    ENGINE_COMPONENT(AlphabetDrawWindow)

public:
    static constexpr int kTracings = 6;
    static constexpr int kCapitalTracings = 3;

    static AlphabetDrawWindow* inst() { return Window::Inst<AlphabetDrawWindow>(); }

    std::shared_ptr<EnglishAlphabet> data;

    // Sheets empty for "alphabet_w" and "alphabet"; a null letter opens nothing (logged).
    void SetDataAndShow(std::shared_ptr<EnglishAlphabet> letter, const std::string& sheetW, const std::string& sheet);

protected:
    std::string DrawnSound() const override;
    float BarValue() const override;
    void OnTraced() override;
    void replay() override;
    void DoInit() override;
    void DoDestroy() override;

private:
    void show(bool small);
    void showWin();
};
