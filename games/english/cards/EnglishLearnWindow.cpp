/*
 * Drives the browsing for both card windows, leaving the card type and its data to the derived
 * class. DoInit binds the controls and hooks the card's callbacks; Open sets up the browser and
 * shows the first card through toShow, the path that the arrows and swipes also take. isPlaying is
 * raised for each card shown and cleared by the card's OnShowTwEnd.
 */
#include "games/english/cards/EnglishLearnWindow.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/english/cards/EnglishCard.h"
#include "hub/controls/DragCheckerOG.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenBase.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishLearnWindow, AutoUnLoadOnDestroyWindow>();
}  // namespace

void EnglishLearnWindow::DoInit() {
    drager = ChildBinder::Get<DragCheckerOG>(this, "drager");
    btn_right = ChildBinder::Get<ZinClickComponentOG>(this, "btn_right");
    btn_left = ChildBinder::Get<ZinClickComponentOG>(this, "btn_left");
    tw = ChildBinder::Get<ZinTweenBase>(this, std::string(cardPath()) + "/tw");
    // BindCard must run before card() is asked for below, or the card's callbacks would not be
    // hooked.
    BindCard();
    SetOnClick(btn_left.Get(), [this] { toShow(-1); });
    SetOnClick(btn_right.Get(), [this] { toShow(1); });
    if (DragCheckerOG* swipe = drager.Get()) {
        swipe->DragToRight = [this] { toShow(-1); };
        swipe->DragToLeft = [this] { toShow(1); };
    }
    if (EnglishCard* c = card()) {
        c->OnShowTwEnd = [this] { isPlaying = false; };
        c->OnHide = [this] { Hide(); };
    }
}

bool EnglishLearnWindow::Open(int count, int idx, std::string sheet) {
    if (count <= 0) {
        engine::LogError(engine::Concat(ClassName(), ": no cards to show"));
        engine::Destroy(gameObject());
        return false;
    }
    Show();
    browser.Open(idx, count);
    path = std::move(sheet);
    // The path is set first because the letter window's ShowCard reads it; step 0 shows card idx
    // itself.
    toShow(0);
    return true;
}

int EnglishLearnWindow::shownCard() const {
    const int count = browser.count();
    if (count <= 0) return -1;
    // curIdx can exceed the count: 7 with 5 cards is card 2.
    const int idx = browser.curIdx % count;
    return idx < 0 ? idx + count : idx;
}

void EnglishLearnWindow::toShow(int step) {
    if (step != 0 && isPlaying) return;
    const CardBrowser::Shown shown = browser.Step(step);
    if (shown.card < 0) return;
    // Set before ShowCard: a card without a tween raises OnShowTwEnd inside that call, and setting
    // the flag afterwards would leave browsing blocked.
    isPlaying = true;
    ShowCard(shown.card);
    if (shown.askInterstitial) HubSlots::AdsWrap::ShowIntersAds();
}

void EnglishLearnWindow::DoPauseKey() {
    // The card's OnHide then hides the window, so the card's reverse animation is played out
    // first.
    if (EnglishCard* c = card())
        c->Hide();
    else
        Hide();
}

void EnglishLearnWindow::DoTop() {
    HubSlots::AdsWrap::ShowBanner();
}

void EnglishLearnWindow::DoHide() {
    HubSlots::AdsWrap::ShowInterAdsRate(kHideInterRate);
    engine::Destroy(gameObject());
}
