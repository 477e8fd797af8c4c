/*
 * Lets players edit the roster held by SetPlayerDatasNoSex before a game. The panel keeps no team
 * list of its own: adding or removing changes the singleton, and FreshList hands its roster to the
 * list view. SetDataAndShow stores the start action and guide data before the slide, because
 * DoShow reads them. DoHide saves and destroys, and DoDestroy ends the event subscription made in
 * DoInit.
 */
#include "games/puzzle/party/SetPlayerPartyGamePanel.h"

#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "games/puzzle/party/PartyPacing.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "games/puzzle/party/SetPlayerNoSexItem.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"
#include "ui/message/MessageBoxManager.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SetPlayerPartyGamePanel, AutoUnLoadOnDestroyWindow>();
}  // namespace

void SetPlayerPartyGamePanel::DoInit() {
    list = ChildBinder::Get<ListView>(this, "center/list");
    btnGuide_ = ChildBinder::Get<engine::GameObject>(this, "top/btnGuide (1)");
    EventBroader::inst().AddEvent(SetPlayerNoSexItem::DeletPlayer, this, &SetPlayerPartyGamePanel::OnDelePlayer);
    if (ListView* l = list.Get()) {
        // Subscribed before FreshList hands over data, so rows get the save callback when the list
        // initialises them.
        l->OnInitItemEvent.Add(this, [](ListItem* item) {
            if (auto* row = dynamic_cast<SetPlayerNoSexItem*>(item))
                row->OnChangeHead = [](SetPlayerNoSexItem*) { SetPlayerDatasNoSex::inst().SavePlayer(); };
        });
    }
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnCloseR"), [this] { ClickClose(); });
    // The handler reads guidePage at the tap, so it uses the pages of the latest SetDataAndShow.
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnGuide (1)"),
               [this] { PlayRuleOgOgWindow::inst()->SetDataAndShow(guidePage); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "center/btnStart"), [this] {
        if (StartEvnet) StartEvnet();
    });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "center/btnAdd"), [this] {
        SetPlayerDatasNoSex::inst().AddPlayer();
        FreshList();
    });
}

void SetPlayerPartyGamePanel::SetDataAndShow(std::function<void()> obj, const std::string& key,
                                             const std::vector<int>& pages) {
    StartEvnet = std::move(obj);
    guideKey = key;
    guidePage = pages;
    SetActive(btnGuide_.Get(), HasGuide());
    ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void SetPlayerPartyGamePanel::DoShow() {
    isHiding = false;
    FreshList();
    if (!HasGuide() || engine::Prefs::GetInt(guideKey, 0) != 0) return;
    // Marked before the delay, so the guide counts as seen even if the panel closes within that
    // half second. A key not stored yet reads as 0 and passes the check above.
    engine::Prefs::SetInt(guideKey, 1);
    PartyPacing::WaitToDo(this, [this] { PlayRuleOgOgWindow::inst()->SetDataAndShow(guidePage); }, kGuideDelay);
}

void SetPlayerPartyGamePanel::FreshList() {
    if (ListView* l = list.Get()) l->SetData(SetPlayerDatasNoSex::inst().datas);
}

void SetPlayerPartyGamePanel::OnDelePlayer(const std::any& param) {
    const auto* team = std::any_cast<std::shared_ptr<GuestGamePlayerData>>(&param);
    if (!team) return;
    // RemovePlayer refuses the last team; the list then stays as it is and the tip appears
    // instead.
    if (SetPlayerDatasNoSex::inst().RemovePlayer(*team)) {
        FreshList();
        return;
    }
    MessageBoxManager::inst().ShowMessageTip(LanguageManager::inst().GetTxt("不能少于1个队伍"), kTipSeconds);
}

void SetPlayerPartyGamePanel::ClickClose() {
    if (isHiding) return;
    isHiding = true;
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void SetPlayerPartyGamePanel::DoHide() {
    // Typed names go into the records without a save, so this one catches those that no avatar
    // change has stored.
    SetPlayerDatasNoSex::inst().SavePlayer();
    engine::Destroy(gameObject());
}

void SetPlayerPartyGamePanel::DoDestroy() {
    // Takes the same key, object and method as AddEvent in DoInit; the broadcaster must not keep a
    // handler of a destroyed panel.
    EventBroader::inst().RemoveEvent(SetPlayerNoSexItem::DeletPlayer, this, &SetPlayerPartyGamePanel::OnDelePlayer);
    AutoUnLoadOnDestroyWindow::DoDestroy();
}
