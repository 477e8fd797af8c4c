#pragma once
// The one window the math games are played in ("othergamepanel"): it places the chosen game's layout under
// gamePar, hands its game view the panel's countdown bar, score and best texts, and runs it. The close button
// and the back key ask the quit question with the payload 3 while the game runs on; resume continues it, leave
// slides the panel out. A game that ends opens the result panel. Hidden, the panel gives the screen its sleep
// back and destroys its object; the next opening builds it again.
//
//   OtherGamePanel::inst()->SetDataAndShow(OperationGameType::CalCube, CalGameModeType::Extrain,
//                                          CalGameHardType::Easy, true);

#include <any>
#include <functional>
#include <string>

#include "games/math/common/CalGameTypes.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class Text;
}  // namespace engine

class BaseGameUI;
class CutDownBar;
class SeBtnOG;
class ZinClickComponentOG;

class OtherGamePanel : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(OtherGamePanel)

public:
    // The quit question's payload of this window.
    static constexpr int kExitPayload = 3;

    static OtherGamePanel* inst() { return Window::Inst<OtherGamePanel>(); }

    // When set, it must return true for the banner to come back after quitting.
    static inline std::function<bool()> CanShowBanner;

    engine::Ref<BaseGameUI> gameUI;
    engine::Ref<engine::GameObject> gameGo;
    OperationGameType gameType = OperationGameType::CalCube;
    CalGameModeType modeType = CalGameModeType::Extrain;
    CalGameHardType hardType = CalGameHardType::VeryEasy;
    bool hasBanner = false;
    // The live best key: "CalCube_Extrain_1".
    std::string best_key;

    engine::Ref<SeBtnOG> btn_se;
    engine::Ref<ZinClickComponentOG> btnHelp;
    engine::Ref<ZinClickComponentOG> btnClose;
    engine::Ref<CutDownBar> cutdown;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> bestTxt;
    engine::Ref<engine::GameObject> gamePar;

    // "CalCube_Extrain_1": the game's name, the mode's name and the difficulty number.
    static std::string BestKey(OperationGameType game, CalGameModeType mode, CalGameHardType hard);
    // Seconds rounded to the nearest whole one, a half to the even neighbour (89.5 and 90.5 give 90).
    static int RoundSeconds(float seconds);

    // Replaces any game of the panel with the game of that type and mode, and shows the panel.
    void SetDataAndShow(OperationGameType gameType, CalGameModeType modeType, CalGameHardType hardType, bool hasBanner);
    // A new run of the same game with fresh questions.
    void Replay();

    void DoPauseKey() override { OpenExit(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void ReLoad() override;

private:
    void StartGame();
    void OpenExit();
    void OnQuit(const std::any& payload);
    void OnReplay(const std::any& payload);
    void OnContinue(const std::any& payload);
    void OnGameOver(int playerId, int rightCount, float useTime);
    // The view in use; logs once per panel when there is none.
    BaseGameUI* View();
    void Subscribe(bool on);

    bool subscribed_ = false;
    bool loggedNoView_ = false;
};
