#pragma once
// The letter card: the capital and the small letter from the letter sheet at their offsets, the example
// word with its picture. Showing it says the letter and, a second later, the example word; the capital and
// the small letter say the letter, the word and its picture the word, the sound button both, and a new
// sound drops a pending example word.

#include <memory>
#include <string>

#include "core/table/EnglishAlphabet.h"
#include "games/english/cards/EnglishCard.h"

namespace engine {
class Image;
}

class AlphaCard : public EnglishCard {
    ENGINE_COMPONENT(AlphaCard)

public:
    static constexpr float kWordDelay = 1.0f;

    engine::Ref<engine::Image> big;
    engine::Ref<engine::Image> small;
    engine::Ref<ZinClickComponentOG> btnClose2;
    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<ZinClickComponentOG> btnSound;
    engine::Ref<ZinClickComponentOG> btnBig;
    engine::Ref<ZinClickComponentOG> btnSmall;
    engine::Ref<ZinClickComponentOG> btnWord;
    engine::Ref<ZinClickComponentOG> btnIcon;
    std::shared_ptr<EnglishAlphabet> data;
    std::string path = "alphabet";

    // No data hides the card; an empty path keeps the sheet used so far.
    void ShowAndSetData(std::shared_ptr<EnglishAlphabet> row, const std::string& sheet);
    void SayLetter();
    void SayWord();
    // The letter now, the example word a second later.
    void SayBoth();

protected:
    void WireButtons() override;

private:
    void PlayWord();
};
