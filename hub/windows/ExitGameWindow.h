#pragma once
// The quit question of the mini-games ("exitgamewindow"), with one picture of its set shown at random. Leave
// (and the back key) asks for an interstitial, hides it and raises "ExitGameWindow_Close" with the caller's
// payload; resume hides it and raises "ExitGameWindow_Continue" with the payload. The level-based games pass
// 3; the English games, the calculation hosts and the claw machine listen with payloads of their own.

#include <any>
#include <string_view>

#include "ui/window/Window.h"

class ExitGameWindow : public Window {
    ENGINE_COMPONENT(ExitGameWindow)

public:
    static constexpr std::string_view CloseEvent = "ExitGameWindow_Close";
    static constexpr std::string_view ContinueEvent = "ExitGameWindow_Continue";

    static ExitGameWindow* inst() { return Window::Inst<ExitGameWindow>(); }

    engine::Ref<ZinClickComponentOG> btnResume;
    engine::Ref<ZinClickComponentOG> btnClose;
    // Holds the pictures, one shown at a time.
    engine::Ref<engine::Transform> imgs;
    // Optional native-advert slot, hidden on show.
    engine::Ref<engine::GameObject> interAdNative;
    std::any curUserData;

    void SetDataAndShow(std::any userData);
    // The picture shown now (-1 before the first show).
    int shownPicture() const { return shownPicture_; }

    void DoPauseKey() override { Leave(); }

protected:
    void DoInit() override;
    void DoShow() override;

private:
    void Leave();
    void Resume();

    int shownPicture_ = -1;
};
