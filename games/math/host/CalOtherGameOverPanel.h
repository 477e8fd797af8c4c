#pragma once
// The result of a math game that ended ("calothergameoverpanel"): title, difficulty, score, the result best
// of the game, mode and difficulty, and the time played, with a burst when something was scored. Replay
// restarts the same game with fresh questions; home closes it and the host.

#include <functional>

#include "ui/window/Window.h"

namespace engine {
class Text;
}  // namespace engine

class BaseGameUI;
class LanchParticalOG;
class ZinClickComponentOG;

class CalOtherGameOverPanel : public Window {
    ENGINE_COMPONENT(CalOtherGameOverPanel)

public:
    static CalOtherGameOverPanel* inst() { return Window::Inst<CalOtherGameOverPanel>(); }

    std::function<void()> DoReplay;
    engine::Ref<Window> gameWindow;
    // The score shown.
    int rightCount = 0;

    engine::Ref<LanchParticalOG> eff;
    engine::Ref<engine::Text> titleBig;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> titleSub;
    engine::Ref<engine::Text> best;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<ZinClickComponentOG> btnReplay;
    engine::Ref<ZinClickComponentOG> btnHome;

    // Stores the view's score as the result best when it is higher, then shows the result.
    void SetDataAndShow(BaseGameUI* gameUI, Window* host, std::function<void()> replay, int seconds, bool isSame);

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void ReLoad() override;

private:
    void Home();
    void Replay();
};
