#pragma once
// The result window of the level-based games ("commonpasswindow"): the stars for the share of time left,
// fireworks and the sound "se/win". Its buttons answer only after 2 s on screen (measured on the monotonic
// clock): continue hides it and raises "PASS_WINDOW_CONTINUE"; close and the back key hide it and raise
// "PASS_WINDOW_QUIT". The game's driver hears them.

#include <cstdint>
#include <string_view>

#include "ui/window/Window.h"

class FireFlowerEffOG;
class GameStarsShowOG;

class CommonPassWindow : public Window {
    ENGINE_COMPONENT(CommonPassWindow)

public:
    static constexpr std::string_view CONTINUE_EVENT = "PASS_WINDOW_CONTINUE";
    static constexpr std::string_view QUIT_EVENT = "PASS_WINDOW_QUIT";
    // Clicks this soon after showing are ignored.
    static constexpr std::int64_t kGuardMilSeconds = 2000;

    static CommonPassWindow* inst() { return Window::Inst<CommonPassWindow>(); }

    engine::Ref<engine::GameObject> icon;
    engine::Ref<GameStarsShowOG> gameStarShow;
    engine::Ref<FireFlowerEffOG> fire;
    engine::Ref<ZinClickComponentOG> btnResume;
    engine::Ref<ZinClickComponentOG> btnClose;
    // Monotonic milliseconds when shown.
    std::int64_t showTime = 0;

    // Shows the window, plays the stars for value (the remaining-time ratio, 0 to 1), hides the banner.
    void SetDataAndShow(float value);
    bool canClose() const;

    void DoPauseKey() override;

protected:
    void DoInit() override;
    void DoShow() override;

private:
    void Answer(std::string_view event);
};
