#include "hub/settings/SettingWindow.h"

#include "core/language/LanguageManager.h"
#include "engine/gui/Dropdown.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/selection/ZinPopList.h"
#include "ui/tween/UtilsTween.h"
#include "ui/tween/ZinTweenBase.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SettingWindow, Window>();
}  // namespace

const std::vector<std::string>& SettingWindow::LanguageNames() {
    // Each language in its own words, so a parent finds theirs whatever is shown now.
    static const std::vector<std::string> names = {
        "简体中文", "English", "日本語",   "한국어",     "Nederlands", "繁體中文",
        "Русский",  "العربية", "Filipino", "Tiếng Việt", "Português",  "हिन्दी",
    };
    return names;
}

void SettingWindow::DoInit() {
    tw = ChildBinder::Get<ZinTweenBase>(this, "tw");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "tw/btnClose");
    pop_LAN = ChildBinder::Get<ZinPopList>(this, "tw/lan/pop_LAN");
    btnPrivateUrl = ChildBinder::Get<ZinClickComponentOG>(this, "tw/btnPrivateUrl");
    SetOnClick(btnClose.Get(), [this] { Close(); });
    // FIXME: the privacy button opens the app's privacy page once the hub's settings carry its address.
    LanguageManager& language = LanguageManager::inst();
    language.Init();
    if (ZinPopList* pop = pop_LAN.Get()) {
        pop->SetDatas(LanguageNames(), static_cast<int>(language.languageType()));
        if (engine::Dropdown* dd = pop->dropDown.Get())
            dd->onValueChanged.Add(this, [this](int index) { OnLanguagePicked(index); });
    }
}

void SettingWindow::DoShow() {
    // The language may have changed elsewhere since the list was filled.
    if (ZinPopList* pop = pop_LAN.Get())
        if (engine::Dropdown* dd = pop->dropDown.Get())
            dd->SetValueWithoutNotify(static_cast<int>(LanguageManager::inst().languageType()));
    if (ZinTweenBase* pop = tw.Get()) {
        UtilsTween::SetTweenFinishEvent(pop, {});
        pop->isRever = false;
        pop->SetEnabled(true);
        pop->Play();
    }
}

void SettingWindow::Close() {
    ZinTweenBase* pop = tw.Get();
    if (!pop) {
        Hide();
        return;
    }
    engine::Ref<SettingWindow> self(this);
    UtilsTween::SetTweenFinishEvent(pop, [self](ZinTweenBase* tween) {
        UtilsTween::SetTweenFinishEvent(tween, {});
        if (SettingWindow* w = self.Get()) w->Hide();
    });
    pop->isRever = true;
    pop->SetEnabled(true);
    pop->Play();
}

void SettingWindow::OnLanguagePicked(int index) {
    if (index < 0 || index >= kLanguageTypeCount) {
        engine::LogError(engine::Concat("SettingWindow: no language ", index));
        return;
    }
    LanguageManager::inst().SetLanguageType(static_cast<LanguageType>(index));
}
