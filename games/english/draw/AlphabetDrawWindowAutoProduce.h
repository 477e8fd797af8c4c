#pragma once
// The binding half of the tracing layout "alphabetdrawwindow" and what both tracing games share: a cycle of
// tracings of one unit (each tracing: its strokes loaded from "draw/<text>", its outline and face sprites,
// the traced unit said, the star bar moving a step 1.5 s later), the quit question on the close button and
// the back key, multi-touch off while it shows, and the window destroyed when hidden. The subclass decides
// what is traced next and what a finished cycle does.

#include <any>
#include <string>
#include <string_view>

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class AlphabetDrawCtrl;
class OtherGameStarProgress;
class ZinClickComponentOG;
namespace engine {
class Image;
}

class AlphabetDrawWindowAutoProduce : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(AlphabetDrawWindowAutoProduce)

public:
    static constexpr float kBarWait = 1.5f;
    static constexpr const char* kMissingLayout = "错误，没有找到该路径:";

    std::string pathW;
    std::string path;
    int times = 0;
    bool originTouch = true;
    bool isHiding = false;

    engine::Ref<ZinClickComponentOG> btnGuide;
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<engine::Image> backIcon;
    engine::Ref<AlphabetDrawCtrl> draw;
    engine::Ref<engine::Image> icon;
    engine::Ref<OtherGameStarProgress> progress;
    engine::Ref<engine::GameObject> top;

    void DoPauseKey() override { leave(); }

protected:
    // A tracing finished: the sound to say and the bar's next value.
    virtual std::string DrawnSound() const = 0;
    virtual float BarValue() const = 0;
    // The bar stopped after a tracing (times already counted).
    virtual void OnTraced() = 0;
    virtual void replay() = 0;

    // Loads "draw/" + layoutName and plays it with the sprite `text` of both sheets; false (logged, nothing
    // changed) when the layout is missing.
    bool ShowUnit(const std::string& layoutName, const std::string& text);
    void leave();
    void close();

    void DoInit() override;
    void DoShow() override;
    void DoTop() override;
    void DoHide() override;
    void DoDestroy() override;

    // Listens (or stops listening) to a result window's continue and quit events.
    void ListenPassEvents(std::string_view continueEvent, std::string_view quitEvent, bool on);

private:
    void onNext(const std::any&) { replay(); }
    void onQuit(const std::any&) { close(); }
    void OnDrawSuccess();
    void onContinue(const std::any&) {}
};
