#pragma once
// The result window of every English game ("englishgamepasswindow"): the stars won in the run, the English
// star total before it and its growth ("+3", hidden when nothing grew), with the win look (fireworks,
// "se/win") when any star was won and the lose look ("se/lose") otherwise. Each opening asks for one
// interstitial. Its buttons answer only after 2 s on screen (monotonic clock): resume hides it and raises
// CONTINUE_EVENT, close and the back key hide it and raise QUIT_EVENT, both without payload. Hiding destroys it.
//
//   const int origin = mgr.GetStars();
//   mgr.ChangeStar(game, id, id2, star, false);
//   EnglishGamePassWindow::inst()->SetDataAndShow(star, origin, mgr.GetStars() - origin);

#include <cstdint>
#include <string_view>

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class LayoutGroup;
class Text;
}  // namespace engine
class FireFlowerEffOG;

class EnglishGamePassWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(EnglishGamePassWindow)

public:
    static constexpr std::string_view CONTINUE_EVENT = "EN_PASS_WINDOW_CONTINUE";
    static constexpr std::string_view QUIT_EVENT = "EN_PASS_WINDOW_QUIT";
    // Presses this soon after showing are ignored.
    static constexpr std::int64_t kGuardMilSeconds = 2000;

    static EnglishGamePassWindow* inst() { return Window::Inst<EnglishGamePassWindow>(); }

    // Monotonic milliseconds when shown.
    std::int64_t showTime = 0;
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> lose;
    engine::Ref<engine::GameObject> fail;
    engine::Ref<engine::GameObject> goodJob;
    engine::Ref<engine::Text> txtGet;
    engine::Ref<engine::LayoutGroup> starsLayout;
    engine::Ref<engine::Text> txtOrigin;
    engine::Ref<engine::Text> txtAdd;
    engine::Ref<FireFlowerEffOG> fire;
    engine::Ref<ZinClickComponentOG> btnResume;
    engine::Ref<ZinClickComponentOG> btnClose;

    void SetDataAndShow(int star, int origin, int add);
    bool canClose() const;

    void DoPauseKey() override { Answer(QUIT_EVENT); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    void Answer(std::string_view event);
    void ToggleStarsLayout();
};
