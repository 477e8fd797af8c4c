/*
 * Fills the letter card from one alphabet row and speaks for it. ShowAndSetData stores the row
 * first, and the speaking methods read that stored row, so a button repeats whatever was shown
 * last. SayLetter and SayWord both cancel the card's running routines before playing, which keeps
 * a delayed word from sounding over a newer choice.
 */
#include "games/english/cards/AlphaCard.h"

#include "ui/tween/ZinTweenBase.h"
#include "core/assets/SpriteAtlaTool.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "games/english/data/AlphabetTool.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AlphaCard, EnglishCard>([](engine::TypeBuilder<AlphaCard>& type) {
    type.Field("big", &AlphaCard::big);
    type.Field("small", &AlphaCard::small);
    type.Field("btnClose2", &AlphaCard::btnClose2);
    type.Field("btnClose", &AlphaCard::btnClose);
    type.Field("btnSound", &AlphaCard::btnSound);
    type.Field("btnBig", &AlphaCard::btnBig);
    type.Field("btnSmall", &AlphaCard::btnSmall);
    type.Field("btnWord", &AlphaCard::btnWord);
    type.Field("btnIcon", &AlphaCard::btnIcon);
    type.Field("path", &AlphaCard::path);
});

// The sprite goes in before SetNativeSize, which takes the size from it; x and z are reset to 0,
// so only the row's offset moves the letter.
void PlaceLetter(engine::Image* image, const std::string& sheet, const std::string& name, int yOffset) {
    if (!image) return;
    image->SetSprite(SpriteAtlaTool::LoadSprite(sheet, name));
    image->SetNativeSize();
    image->transform()->SetLocalPosition({0, static_cast<float>(yOffset), 0});
}
}  // namespace

void AlphaCard::WireButtons() {
    Gated(btnIcon.Get(), [this] { SayWord(); });
    Gated(btnWord.Get(), [this] { SayWord(); });
    Gated(btnBig.Get(), [this] { SayLetter(); });
    Gated(btnSmall.Get(), [this] { SayLetter(); });
    Gated(btnSound.Get(), [this] { SayBoth(); });
    Gated(btnClose.Get(), [this] { Hide(); });
    Gated(btnClose2.Get(), [this] { Hide(); });
}

void AlphaCard::ShowAndSetData(std::shared_ptr<EnglishAlphabet> row, const std::string& sheet) {
    if (!Reveal(row != nullptr)) return;
    // From here data is non-null, which the lines below rely on.
    data = std::move(row);
    if (!sheet.empty()) path = sheet;
    PlaceLetter(big.Get(), path, data->name, data->big_y_offset);
    PlaceLetter(small.Get(), path, data->small, data->small_y_offset);
    const std::string word = AlphabetTool::GetWord(data.get());
    if (AutoIconSizeComponentOG* picture = icon.Get())
        picture->SetSprite(SpriteAtlaTool::LoadSprite("alphabet_word", word));
    Window::SetText(txtWord.Get(), word);
    PlayShowTween();
    SayBoth();
}

void AlphaCard::SayLetter() {
    StopAllRoutines();
    if (data) Say("se/" + data->name);
}

void AlphaCard::SayWord() {
    StopAllRoutines();
    PlayWord();
}

void AlphaCard::SayBoth() {
    // SayLetter comes first because its StopAllRoutines would also cancel the routine started
    // below.
    SayLetter();
    StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitSeconds{kWordDelay};
        PlayWord();
    });
}

void AlphaCard::PlayWord() {
    // After SayBoth's delay the word is looked up afresh from data; an empty one plays nothing.
    const std::string word = AlphabetTool::GetWord(data.get());
    if (!word.empty()) Say("se/en/" + word);
}
