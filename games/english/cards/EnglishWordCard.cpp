/*
 * Fills the word card from one row and plays that word's clip. ShowAndSetData keeps the row in
 * data, sets the picture, the word and the translated name, starts the show tween and calls
 * SayWord. SayWord works from the stored row, so the buttons repeat the word now on the card.
 */
#include "games/english/cards/EnglishWordCard.h"

#include "ui/tween/ZinTweenBase.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/english/data/EnglishWordMgr.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<EnglishWordCard, EnglishCard>([](engine::TypeBuilder<EnglishWordCard>& type) {
        type.Field("txtName", &EnglishWordCard::txtName);
        type.Field("btnClose2", &EnglishWordCard::btnClose2);
        type.Field("btnClose", &EnglishWordCard::btnClose);
        type.Field("btnSound", &EnglishWordCard::btnSound);
        type.Field("btnWord", &EnglishWordCard::btnWord);
        type.Field("btnName", &EnglishWordCard::btnName);
        type.Field("btnIcon", &EnglishWordCard::btnIcon);
    });
}  // namespace

void EnglishWordCard::WireButtons() {
    // Gated skips null entries, so a card lacking one of these buttons still wires the rest.
    for (ZinClickComponentOG* button : {btnIcon.Get(), btnWord.Get(), btnName.Get(), btnSound.Get()})
        Gated(button, [this] { SayWord(); });
    Gated(btnClose.Get(), [this] { Hide(); });
    Gated(btnClose2.Get(), [this] { Hide(); });
}

void EnglishWordCard::ShowAndSetData(std::shared_ptr<EnglishWords> row) {
    if (!Reveal(row != nullptr)) return;
    data = std::move(row);
    path = data->path;
    // The word itself is the sprite's name within the sheet.
    if (AutoIconSizeComponentOG* picture = icon.Get()) picture->SetSprite(SpriteAtlaTool::LoadSprite(path, data->word));
    Window::SetText(txtWord.Get(), data->word);
    auto& language = LanguageManager::inst();
    const std::string name = language.GetTxt(data->name);
    Window::SetText(txtName.Get(), name);
    Window::SetActive(txtName.Get(), language.languageType() != LanguageType::EN && name != data->word);
    PlayShowTween();
    SayWord();
}

void EnglishWordCard::SayWord() {
    if (!data) return;
    // The clip's folder belongs to the group, not the row, so a word whose type and small_type
    // match no group is logged and stays silent.
    auto group = EnglishWordMgr::inst().GetGroup(data->type, data->small_type);
    if (!group) {
        engine::LogError(engine::Concat("EnglishWordCard: no group for word ", data->word));
        return;
    }
    Say("se/" + group->seDir + "/" + data->word);
}
