/*
 * Fills a list with game items, keeps it and the counters current through change events, and
 * decides in DoTop how much of the daily review invitation is visible. SetDataAndShow stores the
 * rows, and FillList reads them again after an unlock. DoInit hooks the buttons and the shared
 * managers, whose subscriptions DoDestroy takes back, while the unlock event is followed from
 * DoShow to DoHide. The monster panel opens over the window and, when closed, sends the monster
 * flying to its button. Sort orders are counted from the window's depth and set again when that
 * changes.
 */
#include "games/english/group/EnglishGameGroupWindow.h"

#include <algorithm>
#include <string>

#include "core/economy/MoneyManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "games/english/collection/EnglishCollectionWindow.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/items/EnglishGameListItem.h"
#include "games/english/review/EnglishGameWrap.h"
#include "hub/catalogue/OtherGameDailyTaskMgr.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListView.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishGameGroupWindow, AutoUnLoadOnDestroyWindow>();

constexpr auto kEnglishTask = OtherGameDailyTaskType::EnglishGame;

// Takes null, so a sprite that was not found is passed over and the others still get their order.
void Order(engine::SpriteRenderer* sprite, int order) {
    if (sprite) sprite->SetSortingOrder(order);
}
}  // namespace

void EnglishGameGroupWindow::DoInit() {
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "btnCloseR");
    btnVirus = ChildBinder::Get<ZinClickComponentOG>(this, "btnVirus");
    monster_5Btn = ChildBinder::Get<engine::SpriteRenderer>(this, "btnVirus/monster_5Btn");
    monster_4Btn = ChildBinder::Get<engine::SpriteRenderer>(this, "btnVirus/monster_4Btn");
    monster_2Btn = ChildBinder::Get<engine::SpriteRenderer>(this, "btnVirus/monster_2Btn");
    txtVirusStar = ChildBinder::Get<engine::Text>(this, "btnVirus/txtVirusStar");
    btnCollection = ChildBinder::Get<ZinClickComponentOG>(this, "btnCollection");
    txtHint = ChildBinder::Get<engine::Text>(this, "money/hint/txtHint");
    btnAddHint = ChildBinder::Get<ZinClickComponentOG>(this, "money/hint/btnAddHint");
    txtStar = ChildBinder::Get<engine::Text>(this, "money/star/txtStar");
    txtMoney = ChildBinder::Get<engine::Text>(this, "money/diamond/txtMoney");
    btnAddMoney = ChildBinder::Get<ZinClickComponentOG>(this, "money/diamond/btnAddMoney");
    list = ChildBinder::Get<ZinListView>(this, "Scroll View");
    killVirus = ChildBinder::Get<engine::GameObject>(this, "killVirus");
    killVirusCanvs = ChildBinder::Get<engine::Canvas>(this, "killVirus");
    commonVirusGo = ChildBinder::Get<engine::GameObject>(this, "killVirus/common");
    light = ChildBinder::Get<engine::GameObject>(this, "killVirus/common/light");
    txtVirusTips = ChildBinder::Get<engine::Text>(this, "killVirus/common/txtVirusTips");
    btnKill = ChildBinder::Get<ZinClickComponentOG>(this, "killVirus/common/btnKill");
    btnCloseVirus = ChildBinder::Get<ZinClickComponentOG>(this, "killVirus/common/btnCloseVirus");
    monsterTf = ChildBinder::Get<engine::Transform>(this, "killVirus/monster");
    monsterTwPos = ChildBinder::Get<ZinTweenPos>(this, "killVirus/monster");
    monsterTwScale = ChildBinder::Get<ZinTweenScale>(this, "killVirus/monster");
    monster_5 = ChildBinder::Get<engine::SpriteRenderer>(this, "killVirus/monster/monster_5");
    monster_1 = ChildBinder::Get<engine::SpriteRenderer>(this, "killVirus/monster/monster_1");
    monster_2 = ChildBinder::Get<engine::SpriteRenderer>(this, "killVirus/monster/monster_2");
    monster_0 = ChildBinder::Get<engine::SpriteRenderer>(this, "killVirus/monster/monster_0");

    task = OtherGameDailyTaskMgr::inst().GetTaskTableData(kEnglishTask);
    if (!task) {
        engine::LogError("Error!!!");
        return;
    }
    SetText(txtVirusTips.Get(), UnlockDialog::Fill(LanguageManager::inst().GetTxt("驱赶怪物，可获得{0}个星星"),
                                                   {std::to_string(task->rewardCount)}));
    SetText(txtVirusStar.Get(), "+" + std::to_string(task->rewardCount));

    // This button and the panel's kill button lead to the same review; closing the panel just
    // sends the monster back to this button.
    SetOnClick(btnVirus.Get(), [this] { OpenReview(); });
    SetOnClick(btnKill.Get(), [this] { OpenReview(); });
    SetOnClick(btnCloseVirus.Get(), [this] { MonsterLeave(); });
    SetOnClick(btnCollection.Get(), [] {
        OtherGameWrap::SendEvent("SHOW_EN_COLLECTION");
        EnglishCollectionWindow::inst()->ShowByTransform({});
    });
    SetOnClick(btnAddMoney.Get(), [] { OtherGameWrap::OpenGetDiamondWindow({}, kShopEntry); });
    SetOnClick(btnCloseR.Get(), [this] { toHide(); });

    OnDepthChange.Add(this, &EnglishGameGroupWindow::OnDepth);
    LanguageManager::inst().OnLanguageChange.Add(this, &EnglishGameGroupWindow::OnLanguageChange);
    MoneyManager::inst().OnMoneyChange.Add(this, &EnglishGameGroupWindow::OnMoneyChange);
    EnglishGameMgr::inst().OnStarChange.Add(this, &EnglishGameGroupWindow::OnStarChange);
}

void EnglishGameGroupWindow::DoDestroy() {
    // The managers are shared and outlive this window, so a handler left in them would be called
    // on a destroyed object.
    MoneyManager::inst().OnMoneyChange.Remove(this, &EnglishGameGroupWindow::OnMoneyChange);
    LanguageManager::inst().OnLanguageChange.Remove(this, &EnglishGameGroupWindow::OnLanguageChange);
    EnglishGameMgr::inst().OnStarChange.Remove(this, &EnglishGameGroupWindow::OnStarChange);
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

void EnglishGameGroupWindow::SetDataAndShow(const std::vector<std::shared_ptr<OtherGame>>& rows) {
    games = rows;
    FillList();
    Show();
    // The items are there once FillList has run. They are given 0.05, 0.10, 0.15 and so on, one
    // kEnterStep more for each, so their entrances are staggered.
    if (ZinListView* view = list.Get())
        for (std::size_t k = 0; k < view->items.size(); ++k)
            if (auto* item = dynamic_cast<EnglishGameListItem*>(view->items[k].Get()))
                item->PlayTween(static_cast<float>(k + 1) * kEnterStep);
    // The change events report later changes, so the first values are written here.
    RefreshStars();
    freshMoney();
}

// Chooses how the content is anchored from the number of rows, then hands over the stored games.
// If the layout is not a grid, or its cells have no width, the pivot stays as it is and the list
// is still filled.
void EnglishGameGroupWindow::FillList() {
    ZinListView* view = list.Get();
    if (!view) return;
    view->InitList();
    auto* grid = dynamic_cast<engine::GridLayoutGroup*>(view->layoutGroup.Get());
    engine::RectTransform* content = view->content.Get();
    auto* box = dynamic_cast<engine::RectTransform*>(view->transform());
    if (grid && content && box && grid->cellSize().x > 0) {
        // Rounded down, since a cut-off column holds no item: content 1000 wide with cells of 300
        // gives 3. At least 1, because the next line divides by it.
        const int columns = std::max(1, static_cast<int>(content->rect().width / grid->cellSize().x));
        // Division rounded up: 7 games in 3 columns give (7 - 1) / 3 + 1 = 3 rows, and 6 give 2.
        // With no games the result is 1, or 0 for a single column, so the list counts as short.
        const int rows = (static_cast<int>(games.size()) - 1) / columns + 1;
        const bool overflows = box->rect().height < static_cast<float>(rows) * grid->cellSize().y;
        // Rows taller than the view get a pivot y of 1, and rows that fit get the middle: 3 rows
        // of 200 need 600, which overflows a view of 500 but not one of exactly 600. The x is
        // kept.
        content->SetPivot({content->pivot().x, overflows ? 1.0f : 0.5f});
    }
    view->SetData(games);
}

void EnglishGameGroupWindow::DoShow() {
    // Cleared at each show, since toHide does nothing while it is set.
    isHiding = false;
    EventBroader::inst().AddEvent(OtherGameMgr::UNLOCKGame, this, &EnglishGameGroupWindow::OnUnlockGame);
}

void EnglishGameGroupWindow::DoHide() {
    EventBroader::inst().RemoveEvent(OtherGameMgr::UNLOCKGame, this, &EnglishGameGroupWindow::OnUnlockGame);
    engine::Destroy(gameObject());
}

void EnglishGameGroupWindow::DoTop() {
    HubSlots::AdsWrap::HideBanner();
    // Button and panel are both hidden first, so neither stays from an earlier call when the
    // review is no longer due.
    SetActive(btnVirus.Get(), false);
    SetActive(killVirus.Get(), false);
    if (!EnglishGameWrap::CanShowReview()) return;
    auto& tasks = OtherGameDailyTaskMgr::inst();
    if (!tasks.IsShowed(kEnglishTask)) {
        OpenMonsterPanel();
        // Marks the panel as shown, so the next time the window comes to the top it offers just
        // the button.
        tasks.SetShowed(kEnglishTask);
        SetPanelSortingOrders();
    }
    // Shown along with the panel too, because the button is where MonsterLeave sends the monster.
    SetActive(btnVirus.Get(), true);
    SetBtnSortingOrders();
}

void EnglishGameGroupWindow::OpenMonsterPanel() {
    SetActive(killVirus.Get(), true);
    // The tweens are stopped before the reset, or one still running would write over the values
    // set below.
    if (ZinTweenPos* tw = monsterTwPos.Get()) tw->Stop();
    if (ZinTweenScale* tw = monsterTwScale.Get()) tw->Stop();
    if (engine::Transform* tf = monsterTf.Get()) {
        // MonsterLeave ends with the monster at the button and scaled to 0; without this reset it
        // would not be seen when the panel opens again.
        tf->SetLocalPosition({0, 0, 0});
        tf->SetLocalScale({1, 1, 1});
    }
    SetActive(commonVirusGo.Get(), true);
}

// Stays true while the monster flies off, because killVirus is switched off at the end of that
// tween.
bool EnglishGameGroupWindow::PanelOpen() const {
    const engine::GameObject* panel = killVirus.Get();
    return panel && panel->activeSelf();
}

// Button sprites take depth + 1 to + 3 and the panel starts at + 4, so the panel covers the
// button: at depth 10 the sprites get 11, 12 and 13, the panel's canvas 14 and its monster 15.
void EnglishGameGroupWindow::SetBtnSortingOrders() {
    Order(monster_5Btn.Get(), depth + 1);
    Order(monster_4Btn.Get(), depth + 2);
    Order(monster_2Btn.Get(), depth + 3);
}

void EnglishGameGroupWindow::SetPanelSortingOrders() {
    if (engine::Canvas* c = killVirusCanvs.Get()) c->SetSortingOrder(depth + 4);
    // The four share one order, above the panel's canvas; their order among themselves is not
    // decided here.
    for (engine::SpriteRenderer* sprite : {monster_5.Get(), monster_2.Get(), monster_1.Get(), monster_0.Get()})
        Order(sprite, depth + 5);
}

// Reads the depth member, not the argument. Hidden parts are skipped, as DoTop sets their orders
// when it shows them.
void EnglishGameGroupWindow::OnDepth(int) {
    if (btnVirus && btnVirus->gameObject()->activeSelf()) SetBtnSortingOrders();
    if (PanelOpen()) SetPanelSortingOrders();
}

void EnglishGameGroupWindow::MonsterLeave() {
    SetActive(commonVirusGo.Get(), false);
    engine::Transform* tf = monsterTf.Get();
    ZinTweenPos* pos = monsterTwPos.Get();
    ZinTweenScale* scale = monsterTwScale.Get();
    // The flight needs the monster, both tweens and the button to aim at; if one is missing the
    // panel closes at once.
    if (!tf || !pos || !scale || !btnVirus) {
        SetActive(killVirus.Get(), false);
        return;
    }
    // Both ends of the flight are world positions, so the tween has to work in world space and not
    // in the monster's local one.
    pos->spaceType = ZinTweenBase::SpaceType::World;
    pos->To(tf->position(), btnVirus->transform()->position(), kMonsterLeaveSeconds);
    // Both tweens last 0.7 seconds, so the monster has reached the button and shrunk to nothing
    // when this callback closes the panel.
    scale->Scale({1, 1, 1}, {0, 0, 0}, kMonsterLeaveSeconds, [this](ZinTweenBase*) { SetActive(killVirus.Get(), false); });
}

void EnglishGameGroupWindow::OpenReview() {
    SetActive(killVirus.Get(), false);
    EnglishGameWrap::ShowReviewUI();
}

void EnglishGameGroupWindow::toHide() {
    if (isHiding) return;
    // Set before hiding, so a second press while the window is closing does not start another
    // hide.
    isHiding = true;
    HideByTransform({});
}

// The key closes the topmost thing first: with the panel open it sends the monster away and keeps
// the window, and a press after that hides the window.
void EnglishGameGroupWindow::DoPauseKey() {
    if (PanelOpen()) {
        MonsterLeave();
        return;
    }
    toHide();
}

void EnglishGameGroupWindow::RefreshStars() {
    SetText(txtStar.Get(), EnglishGameMgr::inst().GetStars());
}

void EnglishGameGroupWindow::freshMoney() {
    SetText(txtMoney.Get(), MoneyManager::inst().GetMoney(MoneyManager::Money1));
}

// Refreshes the first item whose game has this id and stops there; the total is updated even when
// no item matches.
void EnglishGameGroupWindow::OnStarChange(int game, int, int) {
    if (ZinListView* view = list.Get())
        for (const auto& ref : view->items)
            if (auto* item = dynamic_cast<EnglishGameListItem*>(ref.Get()); item && item->game && item->game->id == game) {
                item->RefreshStar();
                break;
            }
    RefreshStars();
}

// The items rewrite their texts in place, so the list is not refilled.
void EnglishGameGroupWindow::OnLanguageChange() {
    if (ZinListView* view = list.Get())
        for (const auto& ref : view->items)
            if (auto* item = dynamic_cast<EnglishGameListItem*>(ref.Get())) item->RefreshTxt();
}

void EnglishGameGroupWindow::OnUnlockGame(const std::any&) {
    // Refills from the rows kept by SetDataAndShow. The entrance is not played again, since
    // PlayTween is started there and not in FillList.
    if (isShowing) FillList();
}
