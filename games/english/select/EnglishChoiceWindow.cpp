/*
 * Gives the choice windows their common parts: bound controls, one-time hiding, the star total and
 * the staggered entrance of the list items. A click travels from the list through OnItemClick to
 * the subclass's OnClickItem. A subclass sets isFirstEnter when it is opened, fills the list, then
 * calls EnterItems, which uses the flag up. Overrides of DoInit and DoDestroy must call up to
 * these, or the controls stay unbound and the language event loses its pairing.
 */
#include "games/english/select/EnglishChoiceWindow.h"

#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/items/EnGameUnitGroupListItem.h"
#include "games/english/items/EnGameUnitListItem.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishChoiceWindow, AutoUnLoadOnDestroyWindow>();
}  // namespace

void EnglishChoiceWindow::DoInit() {
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "btnCloseR");
    btnCollection = ChildBinder::Get<ZinClickComponentOG>(this, "btnCollection");
    txtStar = ChildBinder::Get<engine::Text>(this, "money/star/txtStar");
    list = ChildBinder::Get<ZinListView>(this, "Scroll View");
    parent = ChildBinder::Get<engine::GameObject>(this, "parent");
    // toHide is virtual, so a subclass that overrides it also changes what this button does.
    SetOnClick(btnCloseR.Get(), [this] { toHide(); });
    if (ZinListView* view = list.Get())
        view->OnItemClick = [this](ZinListItem* item) {
            if (item) OnClickItem(item->index);
        };
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &EnglishChoiceWindow::OnLanguageChange);
}

void EnglishChoiceWindow::DoDestroy() {
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this,
                                     &EnglishChoiceWindow::OnLanguageChange);
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

void EnglishChoiceWindow::DoShow() {
    isHiding = false;
}

void EnglishChoiceWindow::DoHide() {
    engine::Destroy(gameObject());
}

void EnglishChoiceWindow::toHide() {
    // A second click or back key after hiding has begun is dropped here; DoShow clears the flag.
    if (isHiding) return;
    isHiding = true;
    HideByTransform({});
}

void EnglishChoiceWindow::freshStar() {
    SetText(txtStar.Get(), EnglishGameMgr::inst().GetStars());
}

void EnglishChoiceWindow::EnterItems(float step) {
    ZinListView* view = list.Get();
    if (!view) return;
    // Taken and cleared before the loop, so the next call stops the tweens. With no list the
    // return above leaves the flag set.
    const bool play = isFirstEnter;
    isFirstEnter = false;
    for (std::size_t k = 0; k < view->items.size(); ++k) {
        ZinListItem* item = view->items[k].Get();
        // With a step of 0.05 the first item waits 0.05 seconds and the third 0.15. An item that
        // fails both casts below is skipped but still uses up its delay.
        const float delay = static_cast<float>(k + 1) * step;
        if (auto* unit = dynamic_cast<EnGameUnitListItem*>(item)) {
            play ? unit->PlayTween(delay) : unit->StopTween();
        } else if (auto* group = dynamic_cast<EnGameUnitGroupListItem*>(item)) {
            play ? group->PlayTween(delay) : group->StopTween();
        }
    }
}

void EnglishChoiceWindow::OnLanguageChange(const std::any&) {
    if (ZinListView* view = list.Get())
        for (const auto& ref : view->items)
            if (auto* unit = dynamic_cast<EnGameUnitListItem*>(ref.Get())) unit->RefreshName();
}
