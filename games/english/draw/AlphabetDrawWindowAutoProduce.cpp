/*
 * Binds the window's widgets by path and drives the loop of a tracing. ShowUnit loads a layout and
 * starts the controller, whose OnDrawSuccess plays the sound, waits and moves the bar; the end of
 * the bar's tween raises times and calls the subclass's OnTraced, which usually calls ShowUnit
 * again. Closing goes through events: leave only asks, and close runs when a quit event arrives.
 */
#include "games/english/draw/AlphabetDrawWindowAutoProduce.h"

#include "core/assets/AssetsManager.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/gameplay/TransformToVector.h"
#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "games/english/draw/AlphabetDrawCtrl.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "hub/windows/ExitGameWindow.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AlphabetDrawWindowAutoProduce, AutoUnLoadOnDestroyWindow>();
}  // namespace

void AlphabetDrawWindowAutoProduce::DoInit() {
    btnGuide = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnGuide");
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnCloseR");
    backIcon = ChildBinder::Get<engine::Image>(this, "draw/backIcon");
    draw = ChildBinder::Get<AlphabetDrawCtrl>(this, "draw/drawer");
    icon = ChildBinder::Get<engine::Image>(this, "draw/drawer/icon");
    progress = ChildBinder::Get<OtherGameStarProgress>(this, "progress");
    top = ChildBinder::Get<engine::GameObject>(this, "top");

    SetOnClick(btnCloseR.Get(), [this] { leave(); });
    if (AlphabetDrawCtrl* ctrl = draw.Get()) ctrl->OnDrawSuccess = [this] { OnDrawSuccess(); };
    if (OtherGameStarProgress* bar = progress.Get())
        bar->OnTweenEnd = [this] {
            // Counted before OnTraced, so subclasses compare the number of finished tracings.
            ++times;
            OnTraced();
        };
    auto& bus = EventBroader::inst();
    bus.AddEvent(ExitGameWindow::CloseEvent, this, &AlphabetDrawWindowAutoProduce::onQuit);
    bus.AddEvent(ExitGameWindow::ContinueEvent, this, &AlphabetDrawWindowAutoProduce::onContinue);
}

// Mirrors the bus registrations in DoInit; the pairs added through ListenPassEvents are left to
// the subclass that added them.
void AlphabetDrawWindowAutoProduce::DoDestroy() {
    auto& bus = EventBroader::inst();
    bus.RemoveEvent(ExitGameWindow::CloseEvent, this, &AlphabetDrawWindowAutoProduce::onQuit);
    bus.RemoveEvent(ExitGameWindow::ContinueEvent, this, &AlphabetDrawWindowAutoProduce::onContinue);
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

// Continue leads to replay and quit to close. A call with on true needs a matching one with false
// and the same names before the window is destroyed.
void AlphabetDrawWindowAutoProduce::ListenPassEvents(std::string_view continueEvent, std::string_view quitEvent,
                                                     bool on) {
    auto& bus = EventBroader::inst();
    if (on) {
        bus.AddEvent(continueEvent, this, &AlphabetDrawWindowAutoProduce::onNext);
        bus.AddEvent(quitEvent, this, &AlphabetDrawWindowAutoProduce::onQuit);
    } else {
        bus.RemoveEvent(continueEvent, this, &AlphabetDrawWindowAutoProduce::onNext);
        bus.RemoveEvent(quitEvent, this, &AlphabetDrawWindowAutoProduce::onQuit);
    }
}

bool AlphabetDrawWindowAutoProduce::ShowUnit(const std::string& layoutName, const std::string& text) {
    // A tracing may still be in its wait or its bar still moving when a new unit is shown, for
    // example on a replay. Stopping both keeps the old tracing from being counted in the new
    // cycle. This happens even if the layout then proves missing.
    StopAllRoutines();
    if (OtherGameStarProgress* bar = progress.Get()) {
        bar->StopAllTw();
        bar->ShowTop(false);
    }
    const std::string layoutPath = "draw/" + layoutName;
    engine::GameObject* layout = AssetsManager::inst().Load<engine::GameObject>(layoutPath, false);
    if (!layout) {
        engine::LogError(kMissingLayout + layoutPath);
        return false;
    }
    if (AlphabetDrawCtrl* ctrl = draw.Get())
        ctrl->Play(TransformToVector::GetListListByTransforms(layout->transform(), true),
                   SpriteAtlaTool::LoadSprite(pathW, text), SpriteAtlaTool::LoadSprite(path, text));
    return true;
}

// Each finished tracing is counted in one place: with a bar, its OnTweenEnd does it; without one,
// the routine does it itself.
void AlphabetDrawWindowAutoProduce::OnDrawSuccess() {
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(DrawnSound());
    StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitSeconds{kBarWait};
        if (OtherGameStarProgress* bar = progress.Get()) {
            // BarValue is asked before times goes up, which is why subclasses add 1 to it.
            bar->PlayAnimal(BarValue());
        } else {
            ++times;
            OnTraced();
        }
    });
}

void AlphabetDrawWindowAutoProduce::leave() {
    // No question is put up over a window that is already closing.
    if (isHiding) return;
    ExitGameWindow::inst()->SetDataAndShow(std::any(3));
}

void AlphabetDrawWindowAutoProduce::close() {
    if (isHiding) return;
    // Set before hiding starts, so a second quit event during the hiding does nothing.
    isHiding = true;
    StopAllRoutines();
    HideByTransform({});
}

void AlphabetDrawWindowAutoProduce::DoShow() {
    originTouch = engine::Input::multiTouchEnabled();
    // The judge follows a single drag, and a second finger's points would mix into the same
    // stroke. The previous setting is saved first so that DoHide can put it back.
    engine::Input::SetMultiTouchEnabled(false);
    isHiding = false;
}

void AlphabetDrawWindowAutoProduce::DoTop() {
    HubSlots::AdsWrap::ShowBanner();
}

void AlphabetDrawWindowAutoProduce::DoHide() {
    engine::Input::SetMultiTouchEnabled(originTouch);
    engine::Destroy(gameObject());
}
