#pragma once
// The letter cards ("alphabetlearnwindow", game 18), opened by the letter choice on the clicked letter.

#include <memory>
#include <string>
#include <vector>

#include "core/table/EnglishAlphabet.h"
#include "games/english/cards/EnglishLearnWindow.h"

class AlphaCard;

class AlphabetLearnWindow : public EnglishLearnWindow {
    ENGINE_COMPONENT(AlphabetLearnWindow)

public:
    static AlphabetLearnWindow* inst() { return Window::Inst<AlphabetLearnWindow>(); }

    std::vector<std::shared_ptr<EnglishAlphabet>> datas;
    engine::Ref<AlphaCard> alphaCard;

    // datas: at least one letter; idx the first card; sheet the letter sprites (empty: the card's own).
    void SetDataAndShow(const std::vector<std::shared_ptr<EnglishAlphabet>>& letters, int idx,
                        const std::string& sheet);

protected:
    std::string_view cardPath() const override { return "alphabet_card"; }
    EnglishCard* card() const override;
    void ShowCard(int index) override;
    void BindCard() override;
};
