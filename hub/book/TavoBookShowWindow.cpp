/*
 * Flies a picture from a given place into the viewer and back again. SetDataAndShow resets both
 * tweens and sets where the flight starts before it calls Show; DoShow then plays them. Close runs
 * the same two tweens in reverse and hides the window from the end callback of the position tween.
 */
#include "hub/book/TavoBookShowWindow.h"

#include "core/assets/AssetsManager.h"
#include "engine/gui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectTweens.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenSize.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TavoBookShowWindow, TavoBookShowWindowAutoProduce>();
}  // namespace

void TavoBookShowWindow::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>(WindowManager::LayoutPathOf(kClassName), false);
}

void TavoBookShowWindow::DoInit() {
    TavoBookShowWindowAutoProduce::DoInit();
    SetOnClick(btnClose.Get(), [this] { Close(); });
}

void TavoBookShowWindow::SetDataAndShow(std::shared_ptr<engine::Sprite> sprite, engine::Vector3 position) {
    ZinTweenPos* pos = imgPos.Get();
    ZinTweenSize* size = imgSize.Get();
    // An earlier Close left a callback here that hides the window; kept, it would also fire when
    // the opening flight ends.
    EffectTweens::SetEnd(pos, this, {});
    if (pos) {
        pos->Stop();
        pos->isRever = false;
    }
    if (size) {
        size->Stop();
        size->isRever = false;
    }
    if (engine::Image* image = img.Get()) {
        image->SetSprite(std::move(sprite));
        image->transform()->SetPosition(position);
        // The tween starts from a local position, so it is read back after SetPosition has placed
        // the picture in world space.
        if (pos) pos->from = image->transform()->localPosition();
    }
    Show();
}

void TavoBookShowWindow::DoShow() {
    EffectTweens::PlayOwn(imgPos.Get());
    EffectTweens::PlayOwn(imgSize.Get());
}

void TavoBookShowWindow::Close() {
    ZinTweenPos* pos = imgPos.Get();
    ZinTweenSize* size = imgSize.Get();
    // Hiding hangs on the end of the position tween, so without that tween the window hides at
    // once.
    if (!pos) {
        Hide();
        return;
    }
    pos->isRever = true;
    if (size) size->isRever = true;
    EffectTweens::SetEnd(pos, this, [this] { Hide(); });
    pos->Play();
    if (size) size->Play();
}
