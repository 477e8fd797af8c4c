#pragma once
// Find the letter ("elementfindwindow", game 21): the board scatters letters over its places and the child
// taps every copy of the target, capital or small. A run is find_star_get boards (one at least); each
// board done moves the star bar a step, a wrong tap deals a new board for the same step after a second.
// The last board keeps the letter's full stars (EnglishGameMgr::ChangeStar) and opens the result window.

#include <any>
#include <memory>
#include <vector>

#include "core/pools/SimplePool.h"
#include "core/table/EnglishAlphabet.h"
#include "engine/base/Color.h"
#include "games/english/find/FindBoard.h"
#include "ui/window/Window.h"

namespace engine {
class Text;
}
class AlphabetText;
class ColorList;
class OtherGameStarProgress;
class ScatterComponent;

class ElementFindWindow : public Window {
    ENGINE_COMPONENT(ElementFindWindow)

public:
    static constexpr float kWrongSeconds = 1.0f;

    static ElementFindWindow* inst() { return Window::Inst<ElementFindWindow>(); }

    std::unique_ptr<SimplePool> pool;
    std::vector<engine::Ref<AlphabetText>> txts;
    FindBoard board;
    std::vector<engine::Color> useColor;
    std::shared_ptr<EnglishAlphabet> target;
    bool isHiding = false;
    int times = 0;
    int rightCountTotal = 0;
    int curRight = 0;
    int max = 0;
    bool originTouch = true;

    engine::Ref<ZinClickComponentOG> btnGuide;
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<engine::Text> title;
    engine::Ref<ScatterComponent> elements;
    engine::Ref<engine::Transform> elementsPar;
    engine::Ref<engine::GameObject> src;
    engine::Ref<engine::GameObject> err;
    engine::Ref<OtherGameStarProgress> progress;
    engine::Ref<engine::GameObject> top;
    engine::Ref<ColorList> colors;

    // target: a row of the letter table; null opens nothing (logged).
    void SetDataAndShow(std::shared_ptr<EnglishAlphabet> letter);

    void DoPauseKey() override { toHide(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoTop() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void replay();
    void show();
    void OnTap(AlphabetText* text);
    void addLvl();
    void showWin();
    void RefreshTitle();
    void toHide();
    void onQuit(const std::any&);
    void onNext(const std::any&) { replay(); }
    void onContinue(const std::any&) {}
    void OnLanguageChange(const std::any&) { RefreshTitle(); }
};
