#pragma once
// The dinosaur collection ("englishcollectionwindow"): one dinosaur at a time, stepped with the arrows or a
// swipe and wrapping at both ends, the card sliding out and the next one in. A locked dinosaur shows its
// picture, the stars it needs and "???"; an unlocked one its figure (a sprite among the window's canvases,
// placed once per name and kept), its names and description, and says its name when the name is tapped.
// Opening it clears the collection badge.

#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/table/EnglishDiansours.h"
#include "games/english/collection/DinosaurCarousel.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace engine
class AutoIconSizeComponentOG;
class DragCheckerOG;
class ZinClickComponentOG;
class ZinTweenPos;
class ZinTweenScale;

class EnglishCollectionWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(EnglishCollectionWindow)

public:
    static constexpr float kSlide = 500.0f;

    static EnglishCollectionWindow* inst() { return Window::Inst<EnglishCollectionWindow>(); }

    bool isHiding = false;
    DinosaurCarousel carousel;
    bool isPlaying = false;
    std::map<std::string, engine::Ref<engine::GameObject>> dinasour2ds;
    std::shared_ptr<EnglishDiansours> diansours;
    bool isLock = false;
    engine::Ref<engine::SpriteRenderer> curSpRender;

    engine::Ref<ZinTweenScale> twScale;
    engine::Ref<ZinTweenPos> twPos;
    engine::Ref<engine::RectTransform> maskTf;
    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Ref<engine::GameObject> iconGo;
    engine::Ref<engine::RectTransform> parent2D;
    engine::Ref<engine::Canvas> uiCanvas;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<DragCheckerOG> drager;
    engine::Ref<engine::Text> txtNameLan;
    engine::Ref<engine::Text> txtName;
    engine::Ref<ZinClickComponentOG> btnSound;
    engine::Ref<engine::Image> soundIcon;
    engine::Ref<engine::Text> txtStar;
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<ZinClickComponentOG> btn_right;
    engine::Ref<ZinClickComponentOG> btn_left;
    engine::Ref<engine::GameObject> lockGo;
    engine::Ref<engine::Text> itemTxt;

    // A step of p (-1 or +1), ignored while a slide runs.
    void toShow(int p);

    void DoPauseKey() override { toHide(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoTop() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void show(int idx);
    void showDinasour(const EnglishDiansours& row);
    void freshTxt();
    void PlayName();
    void toHide();
    void OnDepth(int depth);
    void OnChangeLanguage(const std::any&) { freshTxt(); }
};
