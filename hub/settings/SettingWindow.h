#pragma once
// The settings window ("settingwindow"): the app's language from a drop-down list whose option index is the
// LanguageType value, and the privacy-policy page in the browser. The panel scales in on show and back out
// on close (the close button or the back key), hiding at the end.

#include "ui/window/Window.h"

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

    // The option texts, one per LanguageType value in value order (each language's own name).
    static const std::vector<std::string>& LanguageNames();

    void DoPauseKey() override { Close(); }

protected:
    void DoInit() override;
    void DoShow() override;

private:
    void Close();
    void OnLanguagePicked(int index);
};
