#pragma once
// The home puzzle's win window ("passwindow", landscape): the solved picture, every star one after another,
// balloons rising for 10 s, and the first time that picture is solved its picture-book page is unlocked
// (saved at once) and the picture flies into the book button. Until the stars and the flight end, and once
// a closing slide began, the buttons and the back key do nothing. Next (and the back key) lays out the next
// picture and slides the puzzle back in; home slides the home screen in over both; the book opens on top.

#include <functional>
#include <memory>

#include "hub/win/PassWindowAutoProduce.h"

namespace engine {
class Sprite;
}

class PassWindow : public PassWindowAutoProduce {
    ENGINE_COMPONENT(PassWindow)

public:
    static constexpr int kBalloonSeconds = 10;

    static PassWindow* inst() { return Window::Inst<PassWindow>(); }

    std::function<void()> OnNext;
    int type = 0;
    int tid = 0;
    // The stars or the flight still run.
    bool isPlaying = false;
    bool isClosing = false;

    void SetDataAndShow(std::function<void()> onNext, std::shared_ptr<engine::Sprite> sprite, int type, int tid);

    void DoPauseKey() override { toNext(); }

protected:
    void ReLoad() override;
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    bool busy() const { return isPlaying || isClosing; }
    void OnStarsEnd();
    void toNext();
    void toHome();
    void toBook();
};
