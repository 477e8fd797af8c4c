#pragma once
// What the two flash-card windows share: one card shown at a time, browsed with the arrows or a swipe
// (left arrow and a swipe to the right go back), wrapping at both ends, ignored while a card's show
// animation runs. Every card shown is marked learned; the 4th, 8th... card of an opening asks for an
// interstitial. The card's close buttons and the back key hide the card, then the window, which asks for
// an interstitial with the chance 0.6 and is destroyed.

#include <string>
#include <string_view>

#include "games/english/cards/CardBrowser.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class DragCheckerOG;
class EnglishCard;
class ZinTweenBase;

class EnglishLearnWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(EnglishLearnWindow)

public:
    static constexpr float kHideInterRate = 0.6f;

    CardBrowser browser;
    bool isPlaying = false;
    // The letter sheet given by the caller (empty: the card's own).
    std::string path;

    engine::Ref<DragCheckerOG> drager;
    engine::Ref<ZinTweenBase> tw;
    engine::Ref<ZinClickComponentOG> btn_right;
    engine::Ref<ZinClickComponentOG> btn_left;

    // The index of the card shown now, or -1.
    int shownCard() const;
    void toShow(int step);

    void DoPauseKey() override;

protected:
    // Shows the window on card idx of count (none: logged, the window destroyed without showing).
    bool Open(int count, int idx, std::string sheet);
    virtual std::string_view cardPath() const = 0;
    virtual EnglishCard* card() const = 0;
    // Shows card index, marks it learned and sends its analytics event.
    virtual void ShowCard(int index) = 0;
    // Binds the card component at cardPath().
    virtual void BindCard() = 0;

    void DoInit() override;
    void DoTop() override;
    void DoHide() override;
};
