#pragma once
// The settings window ("settingwindow"): the app's language from a drop-down list whose option index is the
// LanguageType value (the layout holds the twelve options in value order), and the privacy-policy page in the browser.
// The panel scales in on show and back out on close (the close button or the back key), hiding at the end.

#include "ui/window/Window.h"

namespace engine {
class Dropdown;
}
class ZinPopList;
class ZinTweenBase;

class SettingWindow : public Window {
    ENGINE_COMPONENT(SettingWindow)

public:
    static SettingWindow* inst() { return Window::Inst<SettingWindow>(); }

    engine::Ref<ZinTweenBase> tw;
    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<ZinPopList> pop_LAN;
    engine::Ref<ZinClickComponentOG> btnPrivateUrl;

    void DoPauseKey() override { Close(); }

protected:
    void DoInit() override;
    void DoShow() override;

private:
    engine::Dropdown* LanguageList() const;
    void Close();
    void OnLanguagePicked(int index);
};
