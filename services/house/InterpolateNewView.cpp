/*
 * Shows one entry at a time and keeps it in data until the next pick. ShowNext drives the work:
 * Pick chooses a row, the object is switched on or off to match, and then the texts and pictures
 * are filled. Language changes refresh only the texts, and taps act on the row held in data.
 */
#include "services/house/InterpolateNewView.h"

#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Random.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"
#include "engine/scene/GameObject.h"
#include "services/gate/ParentGate.h"
#include "services/house/InterpolateNewComponent.h"
#include "services/house/InterpolateNewMgr.h"
#include "services/house/InterpolatePicture.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<InterpolateNewView>(
    [](engine::TypeBuilder<InterpolateNewView>& type) { InterpolateNewView::Describe(type); });
}  // namespace

void InterpolateNewView::Awake() {
    EventDispatcher::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &InterpolateNewView::OnLanguage);
    // The tapped row and the custom action are copied into the gate's callback. The view may move
    // on to another entry while the gate is open, and the tap must still open the app that was
    // showing when it was made.
    Window::SetOnClick(btnInstall.Get(), [this] {
        if (!data) return;
        // A store is outside the app: behind the parental gate.
        ParentGate::Guard(
            [row = data, custom = ClickCustomAction] { InterpolateNewComponent::BtnInstallLogic(*row, custom); });
    });
}

void InterpolateNewView::OnDestroy() {
    EventDispatcher::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this, &InterpolateNewView::OnLanguage);
}

std::shared_ptr<InterpolateNew> InterpolateNewView::Pick() {
    // An empty result is not kept, so a view shown before the list has arrived asks again the next
    // time.
    if (ads.empty()) ads = InterpolateNewMgr::inst().GetAppList(pos);
    const int count = static_cast<int>(ads.size());
    if (count == 0) return nullptr;
    if (random) {
        prevInd = engine::Random::Range(0, count);
    } else {
        // The random start is itself stepped past: with four rows and a start of 2, the first
        // entry shown is index 3, then 0, 1 and 2. The modulo keeps the index within the list.
        if (prevInd < 0) prevInd = engine::Random::Range(0, count);
        prevInd = (prevInd + 1) % count;
    }
    return ads[static_cast<std::size_t>(prevInd)];
}

bool InterpolateNewView::ShowNext() {
    data = Pick();
    // The object must be active before ShowPictures, because InterpolatePicture::Load starts no
    // download for an inactive host.
    gameObject()->SetActive(data != nullptr);
    if (!data) return false;
    FreshTexts();
    ShowPictures();
    return true;
}

void InterpolateNewView::ShowPictures() {
    InterpolatePicture::Load(*this, InterpolateNewMgr::inst().IconUrl(data->id), icon.Get());
}

void InterpolateNewView::FreshTexts() {
    // A language change can arrive before any entry was picked.
    if (!data) return;
    Window::SetText(title.Get(), data->Title());
    Window::SetText(des.Get(), data->Description());
}

void InterpolateNewView::OnLanguage(const std::any&) {
    FreshTexts();
}
