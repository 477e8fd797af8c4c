/*
 * Drives the gift box from closed to opened to collected by the seconds GiftMgr gives until the
 * next daily gift: negative means none, zero due, positive a wait. DoInit binds the children and
 * subscribes to the manager, DoShow picks the closed box or the reward panel, and Fresh repaints
 * the panel on ticks and reward events. isOpened ends the shaking and the guide, isClosing blocks
 * a second close. Hiding destroys the object, and DoDestroy takes the window off the manager's
 * events.
 */
#include "services/gifts/GiftWindow.h"

#include <cmath>

#include "core/assets/AssetsManager.h"
#include "core/audio/SoundManager.h"
#include "core/utils/UtilsGameObject.h"
#include "core/utils/UtilsTime.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "hub/windows/ChildBinder.h"
#include "services/gifts/GiftMgr.h"
#include "ui/hints/GuideShowTimeOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/UtilsTween.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenQueue.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GiftWindow, AutoUnLoadOnDestroyWindow>();

constexpr const char* kContent = "contentPar/content";
constexpr const char* kPanel = "contentPar/content/tw/";

void PlayFromStart(ZinTweenPos* tween) {
    if (!tween) return;
    tween->isRever = false;
    tween->SetEnabled(true);
    tween->Play();
}

// Back to the closed box, without playing.
void ResetTween(ZinTweenPos* tween) {
    if (!tween) return;
    tween->Stop();
    tween->isRever = false;
    tween->ResetToFrom();
}
}  // namespace

void GiftWindow::DoInit() {
    content = ChildBinder::Get<engine::GameObject>(this, kContent);
    twContent = ChildBinder::Get<ZinTweenPos>(this, kContent);
    // The shake turns the content's parent; the open queue pops the content itself.
    twShake = ChildBinder::Get<ZinTweenQueue>(this, "contentPar");
    // The content carries two tweens: the position tween above slides it out on close, this queue
    // pops it on opening.
    twOpen = ChildBinder::Get<ZinTweenQueue>(this, kContent);
    boxBottom = ChildBinder::Get<engine::GameObject>(this, "contentPar/content/boxBottom");
    boxTop = ChildBinder::Get<engine::GameObject>(this, "contentPar/content/boxTop");
    btnOpen = ChildBinder::Get<ZinClickComponentOG>(this, "contentPar/content/btnOpen");
    tw = ChildBinder::Get<engine::GameObject>(this, "contentPar/content/tw");
    txtDate = ChildBinder::Get<engine::Text>(this, std::string(kPanel) + "txtDate");
    txtCount = ChildBinder::Get<engine::Text>(this, std::string(kPanel) + "txtCount");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, std::string(kPanel) + "btnClose");
    btnCollect = ChildBinder::Get<ZinClickComponentOG>(this, std::string(kPanel) + "btnCollect");
    btnCollectNext = ChildBinder::Get<ZinClickComponentOG>(this, std::string(kPanel) + "btnCollectNext");
    txtTime = ChildBinder::Get<engine::Text>(this, std::string(kPanel) + "btnCollectNext/txtTime");
    icon = ChildBinder::Get<engine::Image>(this, std::string(kPanel) + "icon");
    guide = UtilsGameObject::MayComponent<GuideShowTimeOG>(gameObject());
    if (GuideShowTimeOG* timer = guide.Get()) timer->ShowGuideEvent = [this] { ShowGuide(); };
    if (ZinTweenQueue* open = twOpen.Get()) {
        open->OnPlayEnd.Add(this, [this] {
            if (SoundManager* sound = SoundManager::inst()) sound->PlaySe("se/reward_gift");
            SetActive(tw.Get(), true);
            for (engine::GameObject* half : {boxTop.Get(), boxBottom.Get()})
                if (half) PlayFromStart(half->GetComponent<ZinTweenPos>());
        });
    }
    SetOnClick(btnOpen.Get(), [this] { OpenBox(); });
    SetOnClick(btnClose.Get(), [this] { toClose(); });
    // The click only asks for the gift; the panel changes when OnGetGiftReward comes back.
    SetOnClick(btnCollect.Get(), [] { GiftMgr::inst().GetGiftReward(GiftMgr::GiftType::Daily); });

    GiftMgr& gifts = GiftMgr::inst();
    gifts.OnOneSecondEvent.Add(this, [this] { Fresh(); });
    gifts.OnGetGiftReward.Add(this, [this](GiftMgr::GiftType type, std::shared_ptr<Gift>) {
        // The event also reports share and rate rewards, which leave this panel as it is.
        if (type != GiftMgr::GiftType::Daily) return;
        // Fresh looks a row up only while this is empty, so clearing it brings in the next gift.
        shownGift = nullptr;
        Fresh();
    });
    gifts.OnCanGetDailyReward.Add(this, [this](std::shared_ptr<Gift>) {
        shownGift = nullptr;
        Fresh();
    });
}

// The handlers hold a bare this, so they must leave the manager's events before the window is
// gone; otherwise the next tick would call into a destroyed object.
void GiftWindow::DoDestroy() {
    GiftMgr& gifts = GiftMgr::inst();
    gifts.OnOneSecondEvent.RemoveOwner(this);
    gifts.OnGetGiftReward.RemoveOwner(this);
    gifts.OnCanGetDailyReward.RemoveOwner(this);
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

void GiftWindow::StopTweens() {
    if (ZinTweenQueue* q = twShake.Get()) q->Stop();
    if (ZinTweenQueue* q = twOpen.Get()) q->Stop();
    ResetTween(twContent.Get());
    for (engine::GameObject* half : {boxTop.Get(), boxBottom.Get()})
        if (half) ResetTween(half->GetComponent<ZinTweenPos>());
    // ResetTween covers only the position tweens, so a turn or scale that a queue left halfway is
    // put back by hand.
    if (ZinTweenQueue* q = twShake.Get()) q->transform()->SetLocalEulerAngles({0, 0, 0});
    if (engine::GameObject* go = content.Get()) go->transform()->SetLocalScale({1, 1, 1});
}

void GiftWindow::DoShow() {
    StopTweens();
    isClosing = false;
    const double s = GiftMgr::inst().GetNextDailyGiftSecond();
    if (s < 0) {
        Hide();
        return;
    }
    const bool due = s == 0;
    // Also true while waiting, although no box was opened: it keeps Update from shaking and
    // ShowGuide from pointing at a hidden button.
    isOpened = !due;
    SetActive(boxBottom.Get(), due);
    SetActive(boxTop.Get(), due);
    SetActive(btnOpen.Get(), due);
    SetActive(tw.Get(), !due);
    if (GuideShowTimeOG* timer = guide.Get()) {
        if (due) {
            timer->Replay();
        } else {
            timer->Stop();
        }
    }
    // Shaken on the first frame, once the new window's tweens have started.
    lastShake_ = UtilsTime::GetMonotonicMilSecond() - kShakeEveryMs;
    shownGift = nullptr;
    Fresh();
    SetText(txtDate.Get(), GiftMgr::inst().GetDailyDate());
}

void GiftWindow::DoHide() {
    if (GuideShowTimeOG* timer = guide.Get()) timer->Stop();
    engine::Destroy(gameObject());
}

void GiftWindow::Shake() {
    lastShake_ = UtilsTime::GetMonotonicMilSecond();
    if (ZinTweenQueue* q = twShake.Get()) q->Play();
}

// Runs only for a closed box that is due. DoShow sets lastShake_ back by the interval: shown at
// 10000 it holds 7000, so the first update already meets the 3000 limit.
void GiftWindow::Update() {
    if (!isShowing || isOpened || isClosing) return;
    if (UtilsTime::GetMonotonicMilSecond() - lastShake_ >= kShakeEveryMs) Shake();
}

void GiftWindow::ShowGuide() {
    // With another window on top the guide is not shown, as it would point at a covered button.
    if (isOpened || !isTop()) return;
    if (GuideShowTimeOG* timer = guide.Get())
        if (ZinClickComponentOG* open = btnOpen.Get()) timer->ShowClickGuide(open->gameObject());
}

void GiftWindow::OpenBox() {
    if (isOpened) return;
    // Set before the pop starts, so a second click returns above and Update starts no new shake
    // during it. The panel itself appears only when the queue ends.
    isOpened = true;
    if (GuideShowTimeOG* timer = guide.Get()) timer->Stop();
    SetActive(btnOpen.Get(), false);
    if (ZinTweenQueue* q = twShake.Get()) q->Stop();
    // The shake can be stopped in mid-turn, which would leave the box tilted while it opens.
    if (ZinTweenQueue* q = twShake.Get()) q->transform()->SetLocalEulerAngles({0, 0, 0});
    if (ZinTweenQueue* q = twOpen.Get()) q->Play();
}

// Runs on each tick, even behind a closed box, where the inactive panel hides the result. If a
// wait ends while the panel is open, the collect button replaces the countdown and no closed box
// comes first.
void GiftWindow::Fresh() {
    const double s = GiftMgr::inst().GetNextDailyGiftSecond();
    SetActive(btnCollect.Get(), s == 0);
    SetActive(btnCollectNext.Get(), s > 0);
    // Rounded up, so the last 0.4 s still reads as one second and zero is not shown before the
    // gift is due.
    if (s > 0) SetText(txtTime.Get(), UtilsTime::GetHHMMSSString(static_cast<int>(std::ceil(s))));
    // Keeps the row until it is cleared, so the ticks in between neither look it up nor load the
    // sprite again.
    if (s >= 0 && !shownGift) {
        shownGift = GiftMgr::inst().GetNextDailyGiftData();
        if (shownGift) {
            SetSprite(icon.Get(), AssetsManager::inst().Load<engine::Sprite>("Item/" + std::to_string(shownGift->rewardId)));
            SetText(txtCount.Get(), "x" + std::to_string(shownGift->rewardCount));
        }
    }
    SetActive(icon.Get(), shownGift != nullptr);
}

void GiftWindow::toClose() {
    if (isClosing) return;
    isClosing = true;
    if (GuideShowTimeOG* timer = guide.Get()) timer->Stop();
    ZinTweenPos* slide = twContent.Get();
    // Without the slide no finish event would come, so the window hides at once.
    if (!slide) {
        Hide();
        return;
    }
    UtilsTween::SetTweenFinishEvent(slide, [self = engine::Ref<GiftWindow>(this)](ZinTweenBase* tween) {
        UtilsTween::SetTweenFinishEvent(tween, {});
        if (GiftWindow* w = self.Get()) w->Hide();
    });
    PlayFromStart(slide);
}
