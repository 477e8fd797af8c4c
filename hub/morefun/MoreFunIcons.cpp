/*
 * Steps through a shuffled list of catalogue games and shows one at a time as a clickable icon.
 * Awake filters and shuffles the list once and shows the first game; Update then waits for the
 * timer, plays the tween and lets its end call ShowIcon. ShowIcon sets the game pointer that
 * OnClick reads, so a click goes to the game on display, or to jumpGroup.
 */
#include "hub/morefun/MoreFunIcons.h"

#include "core/tasks/ZinRedPointComponent.h"
#include "core/utils/UtilsCollections.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MoreFunIcons>([](engine::TypeBuilder<MoreFunIcons>& type) {
    type.Field("changeTime", &MoreFunIcons::changeTime);
    type.Field("icon", &MoreFunIcons::icon);
    type.Field("btn", &MoreFunIcons::btn);
    type.Field("redPoint", &MoreFunIcons::redPoint);
    type.Field("path", &MoreFunIcons::path);
    type.Field("tw", &MoreFunIcons::tw);
    type.Field("displayGroup", &MoreFunIcons::displayGroup);
    type.Field("filterGroup", &MoreFunIcons::filterGroup);
    type.Field("onlyShowGroup", &MoreFunIcons::onlyShowGroup);
    type.Field("jumpGroup", &MoreFunIcons::jumpGroup);
});

}  // namespace

bool MoreFunIcons::Keeps(const OtherGame& row) const {
    // Either side being 0 switches this test off: with displayGroup 1, rows of display 0 and 1
    // pass and a row of display 2 is dropped.
    if (row.display != 0 && displayGroup != 0 && row.display != displayGroup) return false;
    const auto group = static_cast<OtherGameGroupType>(row.group);
    if (filterGroup != OtherGameGroupType::NONE && filterGroup == group) return false;
    // Runs after the exclusion, so setting filterGroup and onlyShowGroup to the same group keeps
    // no game.
    if (onlyShowGroup != OtherGameGroupType::NONE && onlyShowGroup != group) return false;
    return true;
}

void MoreFunIcons::Awake() {
    if (!btn) btn = GetComponentInChildren<ZinClickComponentOG>(true);
    if (ZinClickComponentOG* click = btn.Get()) click->OnClick = [this](engine::GameObject*) { OnClick(); };
    if (!redPoint) redPoint = GetComponentInChildren<ZinRedPointComponent>(true);
    sps = SheetSprites::Load(path);
    games.clear();
    // Table order, then shuffled.
    for (const auto& row : OtherGameList::inst().list)
        if (row && row->available == 1 && Keeps(*row)) games.push_back(row);
    // Shuffled once only; curIdx then walks this order in a circle, so a game does not come back
    // before the others have had their turn.
    UtilsCollections::getRandomFromArray(games);
    ShowIcon();
}

void MoreFunIcons::Update() {
    if (!timer_.IsDue(changeTime)) return;
    // Marked before the tween starts, otherwise the step would stay due and each frame would start
    // the tween again. ShowIcon marks once more at the end, so the wait counts from the new icon:
    // with changeTime 5 and a tween of half a second, icons change about every 5.5 seconds.
    timer_.Mark();
    curSec = timer_.lastSecond();
    ZinTweenScale* pulse = tw.Get();
    if (!pulse) {
        ShowIcon();
        return;
    }
    // The callback may run after this component is gone, so it holds a Ref and looks it up again
    // instead of using this.
    engine::Ref<MoreFunIcons> self(this);
    pulse->isRever = false;
    pulse->Play(
        pulse->duration,
        [self](ZinTweenBase*) {
            if (MoreFunIcons* icons = self.Get()) icons->ShowIcon();
        },
        pulse->delay);
}

void MoreFunIcons::ShowIcon() {
    timer_.Mark();
    curSec = timer_.lastSecond();
    if (games.empty()) return;
    const auto& mgr = OtherGameMgr::inst();
    AutoIconSizeComponentOG* fitter = icon.Get();
    // Each game is tried once; with every one locked the icon keeps its last state.
    for (std::size_t tries = 0; tries < games.size(); ++tries) {
        // curIdx keeps growing and is wrapped only here: with 3 games, index 7 gives games[1].
        const auto row = games[static_cast<std::size_t>(curIdx) % games.size()];
        if (!row) {
            game = nullptr;
            if (fitter) fitter->gameObject()->SetActive(false);
            HideBadge();
            return;
        }
        // Asked at each step and not when the list is built, so a game unlocked meanwhile joins
        // the rotation by itself.
        if (!mgr.IsUnlock(static_cast<OtherGameType>(row->id), row->unlock_item, row->unlock_value)) {
            ++curIdx;
            continue;
        }
        auto sprite = SheetSprites::Find(sps, row->icon);
        if (!sprite) {
            // With no icon on display there must be no game either, or a click would launch
            // something the player cannot see.
            game = nullptr;
            if (fitter) fitter->gameObject()->SetActive(false);
            return;
        }
        game = row;
        if (fitter) {
            fitter->gameObject()->SetActive(true);
            fitter->SetSprite(sprite);
        }
        if (ZinRedPointComponent* badge = redPoint.Get()) {
            badge->type = row->redPoint;
            badge->ResetState();
        }
        ++curIdx;
        return;
    }
}

void MoreFunIcons::HideBadge() {
    if (ZinRedPointComponent* badge = redPoint.Get())
        for (const auto& o : badge->objs)
            if (engine::GameObject* go = o.Get()) go->SetActive(false);
}

void MoreFunIcons::OnClick() {
    // Comes before the jumpGroup test, so the group opens only while some game is shown.
    if (!game) return;
    auto& mgr = OtherGameMgr::inst();
    if (jumpGroup != OtherGameGroupType::NONE) {
        mgr.JumpGameGroup(jumpGroup, OtherGameMgr::OtherGameEntry::OGEntry_IconGroupBtn);
        return;
    }
    mgr.JumpGame(static_cast<OtherGameType>(game->id), 0, OtherGameMgr::OtherGameEntry::OGEntry_IconBtn);
}
