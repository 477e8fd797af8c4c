/*
 * Runs the win window from showing to leaving. SetDataAndShow stores the picture and its ids,
 * DoShow starts balloons and stars, and the end of the stars leads to OnStarsEnd, which unlocks
 * the book page and starts the flight. isPlaying and isClosing hold back the buttons throughout.
 */
#include "hub/win/PassWindow.h"

#include "core/assets/AssetsManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/balloons/AirBallProductor.h"
#include "hub/book/TavoBookMgr.h"
#include "hub/book/TavoBookWindow.h"
#include "hub/home/MainPanel.h"
#include "hub/puzzle/GamePanel.h"
#include "hub/slots/HubSlots.h"
#include "ui/effects/MoveToTargetEff.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/widgets/GameStarsShowOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PassWindow, PassWindowAutoProduce>();
}  // namespace

void PassWindow::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>(WindowManager::LayoutPathOf(kClassName), false);
}

void PassWindow::DoInit() {
    // The base fills the references, so it must run before the handlers are attached.
    PassWindowAutoProduce::DoInit();
    SetOnClick(btnNext.Get(), [this] { toNext(); });
    SetOnClick(btnHome.Get(), [this] { toHome(); });
    SetOnClick(btnTuJian.Get(), [this] { toBook(); });
    if (GameStarsShowOG* stars = gameStarShow.Get()) stars->OnAniEnd = [this] { OnStarsEnd(); };
    // The spawner keeps its balloons after its time, until the window hides.
    if (AirBallProductor* spawner = ballProductor.Get()) spawner->OnEnd = [] {};
}

void PassWindow::SetDataAndShow(std::function<void()> onNext, std::shared_ptr<engine::Sprite> sprite, int type_,
                                int tid_) {
    OnNext = std::move(onNext);
    SetSprite(thing.Get(), sprite);
    SetSprite(thing2.Get(), sprite);
    SetActive(thing2.Get(), false);
    tid = tid_;
    type = type_;
    SetText(txt.Get(), std::string());
    Show();
}

void PassWindow::DoShow() {
    // toNext and toHome leave this true; without the reset, a second showing would ignore its
    // buttons.
    isClosing = false;
    isPlaying = true;
    SetActive(top.Get(), true);
    if (AirBallProductor* spawner = ballProductor.Get()) spawner->StartProduce(kBalloonSeconds);
    HubSlots::AdsWrap::HideBanner();
    if (GameStarsShowOG* stars = gameStarShow.Get()) {
        stars->Play(1.0f);
    } else {
        // With no star widget there is no end callback, and isPlaying would stay true.
        OnStarsEnd();
    }
}

void PassWindow::OnStarsEnd() {
    SetActive(top.Get(), false);
    TavoBookMgr& book = TavoBookMgr::inst();
    const auto page = book.GetTavoBook(type, tid);
    MoveToTargetEff* flight = effMove.Get();
    // With no page, or one already owned, nothing flies and the buttons are freed at once.
    if (!page || book.Owned(page)) {
        isPlaying = false;
        return;
    }
    // Unlocking comes before the flight, so the page does not depend on the animation being
    // present or finishing.
    book.UnLock(page);
    if (!flight) {
        isPlaying = false;
        return;
    }
    // Set before Play, so that an end reported from within Play is not missed.
    flight->OnEnd = [this] { isPlaying = false; };
    flight->Play();
}

void PassWindow::toNext() {
    if (busy()) return;
    isClosing = true;
    if (OnNext) OnNext();
    HubSlots::AdsWrap::ShowBanner();
    HubSlots::AdsWrap::ShowIntersAds();
    GamePanel::inst()->ShowByTransform([this] { Hide(); }, WindowTransformManager::TransformType::RightToLeft);
}

void PassWindow::toHome() {
    if (busy()) return;
    isClosing = true;
    HubSlots::AdsWrap::ShowIntersAds();
    MainPanel::inst()->ShowByTransform({}, WindowTransformManager::TransformType::RightToLeft);
}

void PassWindow::toBook() {
    if (busy()) return;
    // isClosing stays false here, so the buttons still work once the book is closed.
    TavoBookWindow::inst()->Show();
}

void PassWindow::DoHide() {
    if (AirBallProductor* spawner = ballProductor.Get()) spawner->Close();
}
