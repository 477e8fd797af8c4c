/*
 * Binds the settings panel, keeps the drop-down in step with LanguageManager and runs the panel's
 * tween. DoInit finds the children, initialises LanguageManager before reading the current
 * language, and then listens to the list. A pick goes through the range check in OnLanguagePicked
 * before it reaches LanguageManager. Close reverses the tween that DoShow plays and hides at its
 * end, or hides at once when there is no tween.
 */
#include "hub/settings/SettingWindow.h"

#include "core/language/LanguageManager.h"
#include "engine/gui/Dropdown.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/windows/ChildBinder.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/selection/ZinPopList.h"
#include "ui/tween/UtilsTween.h"
#include "ui/tween/ZinTweenBase.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SettingWindow, Window>();
}  // namespace

void SettingWindow::DoInit() {
    tw = ChildBinder::Get<ZinTweenBase>(this, "tw");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "tw/btnClose");
    pop_LAN = ChildBinder::Get<ZinPopList>(this, "tw/lan/pop_LAN");
    btnPrivateUrl = ChildBinder::Get<ZinClickComponentOG>(this, "tw/btnPrivateUrl");
    SetOnClick(btnClose.Get(), [this] { Close(); });
    SetOnClick(btnPrivateUrl.Get(), [] { engine::Application::OpenURL(OtherGameWrap::PrivatePolice()); });
    LanguageManager& language = LanguageManager::inst();
    language.Init();
    if (engine::Dropdown* dd = LanguageList()) {
        dd->SetValueWithoutNotify(static_cast<int>(language.languageType()));
        dd->onValueChanged.Add(this, [this](int index) { OnLanguagePicked(index); });
    }
}

// The option is reselected without notifying, because a notification would run OnLanguagePicked as
// if the user had chosen.
void SettingWindow::DoShow() {
    // The language may have changed elsewhere since the window was built.
    if (engine::Dropdown* dd = LanguageList())
        dd->SetValueWithoutNotify(static_cast<int>(LanguageManager::inst().languageType()));
    if (ZinTweenBase* pop = tw.Get()) {
        // Reopening during a pop-out must remove that run's handler, or the window would hide once
        // the pop-in finished.
        UtilsTween::SetTweenFinishEvent(pop, {});
        pop->isRever = false;
        pop->SetEnabled(true);
        pop->Play();
    }
}

engine::Dropdown* SettingWindow::LanguageList() const {
    ZinPopList* pop = pop_LAN.Get();
    if (!pop) return nullptr;
    // The list is initialised before its dropDown is read, as this may be the first use of it;
    // callers must expect null.
    pop->Init();
    return pop->dropDown.Get();
}

void SettingWindow::Close() {
    ZinTweenBase* pop = tw.Get();
    if (!pop) {
        Hide();
        return;
    }
    engine::Ref<SettingWindow> self(this);
    UtilsTween::SetTweenFinishEvent(pop, [self](ZinTweenBase* tween) {
        // The handler removes itself so that a later run of the tween does not hide the window
        // again.
        UtilsTween::SetTweenFinishEvent(tween, {});
        if (SettingWindow* w = self.Get()) w->Hide();
    });
    pop->isRever = true;
    pop->SetEnabled(true);
    pop->Play();
}

void SettingWindow::OnLanguagePicked(int index) {
    // The index is cast directly to LanguageType, so a value outside the enum's range is logged
    // and the language stays unchanged.
    if (index < 0 || index >= kLanguageTypeCount) {
        engine::LogError(engine::Concat("SettingWindow: no language ", index));
        return;
    }
    LanguageManager::inst().SetLanguageType(static_cast<LanguageType>(index));
}
