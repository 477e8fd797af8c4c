/*
 * Holds what the hub's list rows share: title, price mark and entry tween. Subclasses set txtKey
 * in SetData and then call RefreshTxt; the key is kept so that the window can translate the title
 * again without new data. Each reference is checked before use, so a row lacking a part still
 * works.
 */
#include "hub/lists/CommonListItemBase.h"

#include "core/language/LanguageManager.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/tween/ZinTweenBase.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<CommonListItemBase, ZinListItem>([](engine::TypeBuilder<CommonListItemBase>& type) {
        type.Field("txt", &CommonListItemBase::txt);
        type.Field("txtCount", &CommonListItemBase::txtCount);
        type.Field("lockGo", &CommonListItemBase::lockGo);
        type.Field("videoGo", &CommonListItemBase::videoGo);
        type.Field("itemGo", &CommonListItemBase::itemGo);
        type.Field("tween", &CommonListItemBase::tween);
    });
}  // namespace

void CommonListItemBase::RefreshTxt() {
    if (engine::Text* t = txt.Get()) t->SetText(LanguageManager::inst().GetTxt(txtKey));
}

void CommonListItemBase::PlayTween(float duration) {
    if (ZinTweenBase* tw = tween.Get()) {
        // The duration differs per row and is set before the start, so this run already uses it.
        tw->duration = duration;
        tw->PlayFromStart();
    }
}

void CommonListItemBase::StopTween() {
    if (ZinTweenBase* tw = tween.Get()) {
        tw->Stop();
        // Stopping alone would leave a half-played row where it was, so it is then moved to its
        // end state.
        tw->SetToTarget();
    }
}

// Exactly one of the two marks is on afterwards. For a video the price is ignored and txtCount
// keeps its old text.
void CommonListItemBase::ShowPrice(bool byVideo, int price) {
    Window::SetActive(videoGo.Get(), byVideo);
    Window::SetActive(itemGo.Get(), !byVideo);
    if (!byVideo)
        if (engine::Text* t = txtCount.Get()) t->SetText("x" + std::to_string(price));
}
