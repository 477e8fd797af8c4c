/*
 * Shows one game group as a button whose icon cycles through the group's games while title and
 * badge stay those of the group. Awake looks up the group, its games and the sprite sheet, and
 * shows the first icon; Update then calls ShowIcon each time the timer is due. A click opens the
 * group, whichever icon is on display.
 */
#include "hub/morefun/OtherGameGroupBtn.h"

#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "core/tasks/ZinRedPointComponent.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<OtherGameGroupBtn>([](engine::TypeBuilder<OtherGameGroupBtn>& type) {
    type.Field("groupType", &OtherGameGroupBtn::groupType);
    type.Field("btn", &OtherGameGroupBtn::btn);
    type.Field("redPoint", &OtherGameGroupBtn::redPoint);
    type.Field("txtTitle", &OtherGameGroupBtn::txtTitle);
    type.Field("icon", &OtherGameGroupBtn::icon);
    type.Field("changeTime", &OtherGameGroupBtn::changeTime);
    type.Field("path", &OtherGameGroupBtn::path);
});

}  // namespace

void OtherGameGroupBtn::Awake() {
    auto& mgr = OtherGameMgr::inst();
    group = mgr.GetGameGroup(groupType);
    // Without a group nothing is bound or subscribed; Update tests the same pointer, and OnDestroy
    // finds isAddEve_ still false.
    if (!group) return;
    if (ZinRedPointComponent* badge = redPoint.Get()) {
        badge->type = group->redPoint;
        badge->ResetState();
    }
    if (ZinClickComponentOG* click = btn.Get()) {
        const OtherGameGroupType type = groupType;
        click->OnClick = [type](engine::GameObject*) {
            OtherGameMgr::inst().JumpGameGroup(type, OtherGameMgr::OtherGameEntry::OGEntry_MoreFunGroup);
        };
    }
    refreshTitle();
    auto it = mgr.groupsGames.find(groupType);
    // Keeps a group with no entry apart from one whose list is empty: ShowIcon logs the first and
    // passes over the second silently.
    hasGames = it != mgr.groupsGames.end();
    if (hasGames) games = it->second;
    sps = SheetSprites::Load(path);
    ShowIcon();
    isAddEve_ = true;
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &OtherGameGroupBtn::OnLanguageChange);
}

void OtherGameGroupBtn::OnDestroy() {
    if (isAddEve_)
        EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this,
                                         &OtherGameGroupBtn::OnLanguageChange);
    isAddEve_ = false;
}

void OtherGameGroupBtn::Update() {
    if (!group) return;
    if (timer_.IsDue(changeTime)) ShowIcon();
}

void OtherGameGroupBtn::ShowIcon() {
    // Marked before the early exits, so a failing step is tried and logged once per changeTime and
    // not on every frame.
    timer_.Mark();
    curSec = timer_.lastSecond();
    if (!hasGames) {
        engine::LogError("警告！没有对应组的游戏列表");
        return;
    }
    if (games.empty()) return;
    // curIdx is wrapped only for the lookup: with 4 games, index 5 gives games[1]. Unlike
    // MoreFunIcons, there is no unlock test and no shuffle, so locked games appear too, in list
    // order.
    const auto& row = games[static_cast<std::size_t>(curIdx) % games.size()];
    if (!row) {
        engine::LogError("找不到对应游戏");
        return;
    }
    AutoIconSizeComponentOG* fitter = icon.Get();
    if (auto sprite = SheetSprites::Find(sps, row->icon)) {
        if (fitter) {
            // Switched on again here because an earlier step may have hidden the icon for want of
            // a sprite.
            fitter->gameObject()->SetActive(true);
            fitter->SetSprite(sprite);
        }
        ++curIdx;
    } else if (fitter) {
        fitter->gameObject()->SetActive(false);
    }
}

void OtherGameGroupBtn::refreshTitle() {
    // The row's desc is the text key, looked up anew on each call, which is why a language change
    // only has to call this method.
    if (group)
        if (engine::Text* t = txtTitle.Get()) t->SetText(LanguageManager::inst().GetTxt(group->desc));
}

void OtherGameGroupBtn::OnLanguageChange(const std::any&) {
    refreshTitle();
}
