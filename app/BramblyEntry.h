#pragma once
// This app's entry: after the core services are up, its init hook wires the app's subsystems in a fixed
// order and shows the home screen. Steps of subsystems that fill their own slots (see StartupSteps):
//   BramblyEntry.inst, WindowDirSetMgr::Init, WindowDirSetMgr::Add, ShopWindow.HasNoAd, GiftMgr::Init,
//   OtherGameEntry::Init, AdsWrap::Init, SoundManager.IsOneToggle, NetParamsExtends.OnGetWebBack,
//   NetParamsExtends::Init, InterpolateNewWrap::Init, TavoBookWrap::Init, MainPanel::Show.

#include "core/entry/ProjectEntry.h"

class BramblyEntry : public ProjectEntry {
    ENGINE_COMPONENT(BramblyEntry)
public:
    // The entry, set at the start of its init hook; null before.
    static BramblyEntry* inst();

    // 100 diamonds, saved at once (a debug button's action).
    void Add100Money();
    void ResetStar() {}
    void OpenAllCp() {}

    // The app opens landscape, the shape of its home screen: a headless surface of this many pixels, a desktop
    // window of half as many points. Windows listed as portrait turn the screen when they show.
    static constexpr int kScreenWidth = 1920;
    static constexpr int kScreenHeight = 1080;

    // The step names of the init hook, in order.
    static const char* const kDoInitSteps[];
    static constexpr int kDoInitStepCount = 13;

protected:
    void DoInit() override;
    void DoSave() override {}
};
