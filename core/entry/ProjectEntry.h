#pragma once
// The framework's entry component: when the engine creates it (Awake), it brings up the core services in a
// fixed order and then calls the init hook, in which the app's entry wires its subsystems. Afterwards it
// routes the back key each frame and saves the currencies whenever the app is paused. Exactly one entry
// lives in the scene.
//
// Start-up, each step to completion before the next (names as in the start-up trace, see StartupSteps):
//   DoInitAppAwake, baseEntry, TargetFrame, ThreadAsynManager::inst, UIManager::Init (slot),
//   SoundManager::Init (slot), ShakeManager::Init (slot), MoneyManager::Init, LanguageManager::Init (slot),
//   ErrorCatch::Init (test builds), FirstInit (first start only), DoInit.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class ProjectEntry : public engine::Component {
    ENGINE_COMPONENT(ProjectEntry)
public:
    // The Android store the build is for, which decides where rating leads.
    enum AndroidPlatform : int { Google = 0, HuaWei = 1, Vivo = 2, C360 = 3, XiaoMi = 4, SamSung = 5, MeiZu = 6 };

    // Set on the component before it starts (the app reads them from its settings).
    int TargetFrame = 60;
    std::string google_appLink;
    bool IsTest = false;
    AndroidPlatform platform = Google;
    int appID = 7;

    // The entry that started; null before.
    static ProjectEntry* GetBaseEntry();
    // Product name + "BORN_FLAG_KEY": 1 once the first start has run.
    static std::string BORN_FLAG_KEY();

    // MoneyManager::Save, then DoSave.
    void Save();
    void GoToAppStore();
    void RateToShop();
    static void RateToOther(std::string_view appPkg, std::string_view marketPkg);
    static void RateToSamsung(std::string_view appPkg);
    static void RateToOtherURL(std::string_view url);
    // The store app that rating opens on that platform; empty for Google and Samsung (web pages).
    static std::string_view MarketOf(AndroidPlatform platform);
    // Offers the texts of "分享标题" and "分享内容" with google_appLink through the share helper.
    void Share();
    // Deletes every key of the preferences store.
    void ClearCache();

    // Wiring filled by the layers above core (the window stack, sharing); each may stay empty.
    struct Hooks {
        // MessageBoxManager::isShowingMsgBox.
        std::function<bool()> isShowingMsgBox;
        // The top window's DoPauseKey; does nothing without a window.
        std::function<void()> topWindowPauseKey;
        // ShareHelper::Share(title, content, link, picture path).
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)> share;
    };
    static Hooks& hooks();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

protected:
    // The init hook, last step of start-up.
    virtual void DoInit() {}
    // After the currency map was saved.
    virtual void DoSave() {}
    // First start of the installation only.
    virtual void FirstInit() {}
    // First step of start-up.
    virtual void DoInitAppAwake() {}
    // Each frame, after the back key; skipped in a frame whose back key an open message box took.
    virtual void DoUpdate() {}
};
