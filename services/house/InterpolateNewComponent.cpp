/*
 * Fills one list entry from a row and opens that row's page on a tap. SetData is the entry point:
 * it checks the place, wires the language listener and the button once, then refreshes badges,
 * texts and icon. BtnInstallLogic and IsPackageName are static and keep no state, so
 * InterpolateNewView uses the same install logic for its own button.
 */
#include "services/house/InterpolateNewComponent.h"

#include <cctype>

#include "core/entry/ProjectEntry.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "services/house/InterpolatePicture.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {

const bool kRegistered =
    engine::RegisterComponent<InterpolateNewComponent>([](engine::TypeBuilder<InterpolateNewComponent>& type) {
        type.Field("title", &InterpolateNewComponent::title);
        type.Field("rawImg", &InterpolateNewComponent::rawImg);
        type.Field("state1", &InterpolateNewComponent::state1);
        type.Field("state2", &InterpolateNewComponent::state2);
        type.Field("adIcon", &InterpolateNewComponent::adIcon);
        type.Field("btnInstall", &InterpolateNewComponent::btnInstall);
        type.Field("pos", &InterpolateNewComponent::pos);
    });

// Gives the store app to open for a platform. The cast hands the number over unchanged, so the
// platforms listed here must have the same numbers in ProjectEntry's enum. BaiDu has its own case,
// and any number without a case gets the default store.
std::string_view StoreAppOf(InterpolateNewMgr::AndroidPlatform platform) {
    switch (platform) {
        case InterpolateNewMgr::BaiDu:
            return "com.baidu.appsearch";
        case InterpolateNewMgr::HuaWei:
        case InterpolateNewMgr::Vivo:
        case InterpolateNewMgr::C360:
        case InterpolateNewMgr::XiaoMi:
        case InterpolateNewMgr::MeiZu:
            return ProjectEntry::MarketOf(static_cast<ProjectEntry::AndroidPlatform>(platform));
        default:
            return "com.coolapk.market";
    }
}

}  // namespace

// A segment is counted at its first letter, and atStart is true while one is still awaited. So
// "com.a1.b_c" passes with three segments, "com" fails for having one, and "com..x", "com.1a" and
// "com." fail because a segment is empty or starts with a digit. An empty id fails too, as atStart
// never clears.
bool InterpolateNewComponent::IsPackageName(std::string_view id) {
    // Dot-separated segments of letters, digits and "_", each starting with a letter; two at least.
    int segments = 0;
    bool atStart = true;
    for (char c : id) {
        if (c == '.') {
            if (atStart) return false;
            atStart = true;
            continue;
        }
        // The cast matters: passing a negative char to isalpha or isdigit is undefined behaviour,
        // and bytes beyond ASCII can be negative.
        const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        if (atStart ? !letter : !(letter || std::isdigit(static_cast<unsigned char>(c)) || c == '_')) return false;
        if (atStart) ++segments;
        atStart = false;
    }
    return !atStart && segments >= 2;
}

// The order of the checks decides the outcome. A custom action wins on every platform, Google
// needs no package name because it opens web_and, and ALi stops before andID is looked at. Both
// store calls below rely on the package name check having passed.
void InterpolateNewComponent::BtnInstallLogic(const InterpolateNew& row,
                                              const std::function<void(const std::string&)>& customAction) {
    if (customAction) {
        customAction(row.web_and);
        return;
    }
    const auto platform = InterpolateNewMgr::inst().platformAndroid;
    if (platform == InterpolateNewMgr::Google) {
        engine::Application::OpenURL(row.web_and);
        return;
    }
    if (platform == InterpolateNewMgr::ALi) {
        engine::LogError("InterpolateNewComponent: no store to open on ALi");
        return;
    }
    if (!IsPackageName(row.andID)) {
        engine::LogError("InterpolateNewComponent: not a package name: " + row.andID);
        return;
    }
    if (platform == InterpolateNewMgr::SamSung) {
        ProjectEntry::RateToSamsung(row.andID);
        return;
    }
    ProjectEntry::RateToOther(row.andID, StoreAppOf(platform));
}

// A null row or one not meant for this place hides the entry before anything is wired or loaded.
// The place All skips the test, so there even a row with an empty pos is accepted.
void InterpolateNewComponent::SetData(const std::shared_ptr<InterpolateNew>& row) {
    if (!row || (pos != InterpolateNewMgr::All && !row->pos.Holds(pos))) {
        gameObject()->SetActive(false);
        return;
    }
    data = row;
    // SetData can run again with another row, and the guard keeps the listener from being added
    // twice. The click handler reads data at the time of the tap, so it follows the latest row
    // without being set again.
    if (!wired_) {
        wired_ = true;
        EventDispatcher::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this,
                                         &InterpolateNewComponent::OnLanguage);
        Window::SetOnClick(btnInstall.Get(), [this] {
            if (data) BtnInstallLogic(*data, {});
        });
    }
    // Both badges are compared with the same state, so at most one is on, and None turns both off.
    Window::SetActive(state1.Get(), row->state == InterpolateNewMgr::New);
    Window::SetActive(state2.Get(), row->state == InterpolateNewMgr::Hot);
    Window::SetActive(adIcon.Get(), row->adIcon == 1);
    FreshTexts();
    InterpolatePicture::Load(*this, InterpolateNewMgr::inst().IconUrl(row->id), rawImg.Get());
}

void InterpolateNewComponent::FreshTexts() {
    if (data) Window::SetText(title.Get(), data->Title());
}

void InterpolateNewComponent::OnLanguage(const std::any&) {
    FreshTexts();
}

void InterpolateNewComponent::OnDestroy() {
    EventDispatcher::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this,
                                        &InterpolateNewComponent::OnLanguage);
}
