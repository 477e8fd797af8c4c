#pragma once
// The part of playing that every level-based game window shares. The window owns one driver and calls, in
// this order: Init once when it is created, then OnSetLvl = its level builder; DoShow(level) on each opening;
// on a win ComplecteTask, its own short delay, then ShowWinUI; Close(3) from its close button and the back
// key; DoDestroy when it is destroyed.
//
// The driver slides the window in and out, reports each level start to analytics, steps the level after
// each win (see UpLvl), pauses and resumes the countdown bar, and answers the result window and the quit
// question. Every driver hears those windows' events; only the one whose window is showing acts.

#include <any>
#include <functional>

#include "engine/scene/Ref.h"
#include "hub/catalogue/OtherGameType.h"

class CutDownBar;
class Window;

class OtherGameDriver {
public:
    // Called when play resumes after the quit question.
    std::function<void()> OnContinue;
    // Asked before the banner comes back on quitting; unset counts as true. The hub's start-up sets it.
    static inline std::function<bool()> CanShowBanner;
    // The window builds the given level.
    std::function<void(int)> OnSetLvl;
    int lvl = 0;
    // Not -1: every level start uses this level.
    int fixedLvl = -1;
    // Levels won since DoShow.
    int lvlCol = 0;
    engine::Ref<Window> window;
    engine::Ref<CutDownBar> slider;
    bool hasBanner = false;
    OtherGameType gameType = OtherGameType::NONE;
    // Wins per level step: 0 never steps, -1 steps after every win.
    int LvlUpTimes = 2;
    int MaxLvl = 3;

    OtherGameDriver() = default;
    OtherGameDriver(const OtherGameDriver&) = delete;
    OtherGameDriver& operator=(const OtherGameDriver&) = delete;
    // Drops the listeners too, should the window forget DoDestroy.
    ~OtherGameDriver();

    // Stores the four and starts listening to the result window and the quit question.
    void Init(Window* win, CutDownBar* bar, OtherGameType type, bool banner);
    // Level lvl, then the window slides in from the left.
    void DoShow(int level);
    // Analytics "OtherGame_" + type name, the level (fixedLvl when pinned) to OnSetLvl, the banner.
    void SetLvl(int level);
    // After a win: one more win counted; every LvlUpTimes-th win (every win with -1, never with 0) steps the
    // level up to MaxLvl; then the level starts again (the same one without a step).
    void UpLvl();
    // One more completion of the game's task (its catalogue row's taskId), saved; nothing without a row.
    void ComplecteTask();
    // The remaining-time ratio (0 without a bar or with a bar of no total), an interstitial, the result window.
    void ShowWinUI();
    // Pauses the countdown; with a payload also hides the banner and asks the quit question with it.
    void StopGame(const std::any& userData);
    // StopGame while the window shows.
    void Close(const std::any& userData);
    void DoDestroy();

    // The ratio ShowWinUI hands the result window: remaining / total seconds of the bar.
    float RemainingRatio() const;
    bool IsWindowShowing() const;

private:
    void onContinue(const std::any& obj);
    void onNext(const std::any& obj);
    void onQuit(const std::any& obj);
    void RemoveListeners();

    bool listening_ = false;
};
