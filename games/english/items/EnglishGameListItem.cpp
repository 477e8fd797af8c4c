/*
 * Binds a row of the hub list to an OtherGame record and shows its button, icon, name and stars.
 * SetData keeps the record and its text key, then calls the two refresh methods, which can also be
 * called later to renew the name or the stars without a new datum. The entry tween is driven
 * directly here and not through EntryTween.
 */
#include "games/english/items/EnglishGameListItem.h"

#include "engine/gui/Text.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/language/LanguageManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/english/data/EnglishGameMgr.h"
#include "hub/morefun/OtherGameBtn.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/tween/ZinTweenBase.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<EnglishGameListItem, ZinListItem>([](engine::TypeBuilder<EnglishGameListItem>& type) {
        type.Field("btn", &EnglishGameListItem::btn);
        // Registered like the references, so a layout can name another sheet than the default
        // "icons".
        type.Field("path", &EnglishGameListItem::path);
        type.Field("img", &EnglishGameListItem::img);
        type.Field("txtName", &EnglishGameListItem::txtName);
        type.Field("star", &EnglishGameListItem::star);
        type.Field("starGo", &EnglishGameListItem::starGo);
        type.Field("tween", &EnglishGameListItem::tween);
    });
}  // namespace

void EnglishGameListItem::SetData(const std::any& datum) {
    const auto* row = std::any_cast<std::shared_ptr<OtherGame>>(&datum);
    if (!row || !*row) return;
    ZinListItem::SetData(datum);
    game = *row;
    // The table id doubles as the OtherGameType value, so the two numberings must stay in step.
    if (OtherGameBtn* b = btn.Get()) b->ResetType(static_cast<OtherGameType>(game->id));
    if (AutoIconSizeComponentOG* icon = img.Get()) icon->SetSprite(SpriteAtlaTool::LoadSprite(path, game->icon));
    // The key is kept rather than the finished text, so RefreshTxt can look it up again after a
    // change of language.
    txtKey = game->desc;
    RefreshTxt();
    RefreshStar();
}

void EnglishGameListItem::RefreshTxt() {
    Window::SetText(txtName.Get(), LanguageManager::inst().GetTxt(txtKey));
}

void EnglishGameListItem::RefreshStar() {
    // Nothing can be counted until SetData has stored a game.
    if (!game) return;
    auto& mgr = EnglishGameMgr::inst();
    const int total = mgr.GetStarTotal(game->id);
    // 12 stars of 40 show as "12/40". With a total of 0 the text is still written, but starGo is
    // hidden.
    Window::SetActive(starGo.Get(), total > 0);
    Window::SetText(star.Get(), std::to_string(mgr.GetStar(game->id)) + "/" + std::to_string(total));
}

void EnglishGameListItem::PlayTween(float duration) {
    if (ZinTweenBase* tw = tween.Get()) {
        // Set before the start so that this run already uses it. The argument is a length in
        // seconds, not a delay as in the unit items.
        tw->duration = duration;
        tw->PlayFromStart();
    }
}

void EnglishGameListItem::StopTween() {
    if (ZinTweenBase* tw = tween.Get()) {
        // Stopped first, so the tween doesn't go on moving the row after it is put at its end
        // state.
        tw->Stop();
        tw->SetToTarget();
    }
}
