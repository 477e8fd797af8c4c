/*
 * Binds a button to one catalogue game and keeps its title in the current language. ResetType does
 * all the binding and can be called again to switch the game; Awake calls it when autoSet is on,
 * otherwise the owner has to. The language event is subscribed at the first successful binding and
 * removed in OnDestroy.
 */
#include "hub/morefun/OtherGameBtn.h"

#include "core/assets/SpriteAtlaTool.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "core/tasks/ZinRedPointComponent.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<OtherGameBtn>([](engine::TypeBuilder<OtherGameBtn>& type) {
    type.Field("autoSet", &OtherGameBtn::autoSet);
    type.Field("gameType", &OtherGameBtn::gameType);
    type.Field("btn", &OtherGameBtn::btn);
    type.Field("redPoint", &OtherGameBtn::redPoint);
    type.Field("icon", &OtherGameBtn::icon);
    type.Field("txtTitle", &OtherGameBtn::txtTitle);
    type.Field("txtTitles", &OtherGameBtn::txtTitles);
});
}  // namespace

void OtherGameBtn::Awake() {
    if (autoSet) ResetType(gameType);
}

void OtherGameBtn::OnDestroy() {
    // A button that never found its game has not subscribed, so there is nothing to remove.
    if (isAddEve)
        EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this, &OtherGameBtn::OnLanguageChange);
    isAddEve = false;
}

void OtherGameBtn::ResetType(OtherGameType _gameType) {
    gameType = _gameType;
    game = OtherGameMgr::inst().GetGame(gameType);
    if (!game) return;
    if (ZinRedPointComponent* badge = redPoint.Get()) {
        badge->type = game->redPoint;
        badge->ResetState();
    }
    if (ZinClickComponentOG* click = btn.Get()) {
        // Copied into the handler, so the click does not depend on this component; a new ResetType
        // replaces the handler along with the game.
        const OtherGameType type = gameType;
        click->OnClick = [type](engine::GameObject*) {
            OtherGameMgr::inst().JumpGame(type, 0, OtherGameMgr::OtherGameEntry::OGEntry_MoreFunBtn);
        };
    }
    refreshTitle();
    // A second ResetType must not subscribe again, or one language change would retitle the button
    // twice.
    if (!isAddEve) {
        isAddEve = true;
        EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &OtherGameBtn::OnLanguageChange);
    }
    if (AutoIconSizeComponentOG* fitter = icon.Get())
        fitter->SetSprite(SpriteAtlaTool::LoadSprite("icons", game->icon));
    // Any value but 0 shows the button, whereas MoreFunIcons lists a game only when available is
    // exactly 1.
    gameObject()->SetActive(game->available != 0);
}

void OtherGameBtn::refreshTitle() {
    // This method is public and can be called before a game has been bound.
    if (!game) return;
    const std::string title = LanguageManager::inst().GetTxt(game->desc);
    if (engine::Text* t = txtTitle.Get()) t->SetText(title);
    for (const auto& ref : txtTitles)
        if (engine::Text* t = ref.Get()) t->SetText(title);
}

void OtherGameBtn::OnLanguageChange(const std::any&) {
    refreshTitle();
}
