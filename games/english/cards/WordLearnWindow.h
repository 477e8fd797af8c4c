#pragma once
// The word cards ("wordlearnwindow", game 22), opened by the word choice on the clicked word of a group.

#include <memory>
#include <string>
#include <vector>

#include "core/table/EnglishWords.h"
#include "games/english/cards/EnglishLearnWindow.h"

class EnglishWordCard;

class WordLearnWindow : public EnglishLearnWindow {
    ENGINE_COMPONENT(WordLearnWindow)

public:
    static WordLearnWindow* inst() { return Window::Inst<WordLearnWindow>(); }

    std::vector<std::shared_ptr<EnglishWords>> datas;
    engine::Ref<EnglishWordCard> wordCard;

    // datas: at least one word; idx the first card; the sheet is kept but each word names its own.
    void SetDataAndShow(const std::vector<std::shared_ptr<EnglishWords>>& words, int idx, const std::string& sheet);

protected:
    std::string_view cardPath() const override { return "word_card"; }
    EnglishCard* card() const override;
    void ShowCard(int index) override;
    void BindCard() override;
};
