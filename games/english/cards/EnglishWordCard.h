#pragma once
// The word card: the word's picture from its sheet, the English word and, outside English, its name in
// the user's language (unless that is the word itself). Showing it says the word; every button but the
// close buttons says it again.

#include <memory>
#include <string>

#include "core/table/EnglishWords.h"
#include "games/english/cards/EnglishCard.h"

class EnglishWordCard : public EnglishCard {
    ENGINE_COMPONENT(EnglishWordCard)

public:
    engine::Ref<engine::Text> txtName;
    engine::Ref<ZinClickComponentOG> btnClose2;
    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<ZinClickComponentOG> btnSound;
    engine::Ref<ZinClickComponentOG> btnWord;
    engine::Ref<ZinClickComponentOG> btnName;
    engine::Ref<ZinClickComponentOG> btnIcon;
    std::shared_ptr<EnglishWords> data;
    std::string path;

    // No data hides the card.
    void ShowAndSetData(std::shared_ptr<EnglishWords> row);
    // "se/" + the word's group's seDir + "/" + the word.
    void SayWord();

protected:
    void WireButtons() override;
};
