/*
 * Brings the app up in one fixed sequence in Awake, noting each step in the start-up trace, then
 * serves the running entry: back key and per-frame work, saving on pause, rating and sharing. Core
 * steps are called directly, while those of other subsystems go through StartupSteps slots, so an
 * unfilled slot is skipped and start-up goes on. Calls to the layers above go through the shared
 * Hooks, each tested before use. Rating ends either in a web link or in an Android view intent.
 */
#include "core/entry/ProjectEntry.h"

#include "core/entry/ErrorCatch.h"
#include "core/language/LanguageManager.h"
#include "core/economy/MoneyManager.h"
#include "core/entry/StartupSteps.h"
#include "core/entry/ThreadAsynManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"

namespace {

// A static initialiser, so registering needs no call; the strings are the names the fields are
// registered under.
const bool kRegistered = engine::RegisterComponent<ProjectEntry>([](auto& type) {
    type.Field("TargetFrame", &ProjectEntry::TargetFrame);
    type.Field("google_appLink", &ProjectEntry::google_appLink);
    type.Field("IsTest", &ProjectEntry::IsTest);
    type.Field("platform", &ProjectEntry::platform);
    type.Field("appID", &ProjectEntry::appID);
});

// Samsung's store pages live on its web shop.
constexpr std::string_view kSamsungStore = "https://apps.samsung.com";
constexpr const char* kIntentClass = "android.content.Intent";

// Holds a Ref, not a raw pointer, so GetBaseEntry() gives null again once the entry is destroyed.
engine::Ref<ProjectEntry>& BaseEntry() {
    static engine::Ref<ProjectEntry> entry;
    return entry;
}

// Starts an ACTION_VIEW intent for data, in package when one is given.
void StartViewIntent(const std::string& data, std::string_view package) {
    // The editor has no Android runtime to take an intent, so nothing is started or logged there.
    if (engine::Application::isEditor()) return;
    auto intent = engine::JavaObject::New(kIntentClass);
    auto activity = engine::JavaObject::CurrentActivity();
    if (!intent || !activity) {
        engine::LogError("ProjectEntry: no intent or activity to rate with");
        return;
    }
    intent->Call("setAction", {engine::JavaObject::GetStatic(kIntentClass, "ACTION_VIEW")});
    intent->Call("setData", {engine::JavaObject::CallStatic("android.net.Uri", "parse", {data})});
    // With a package only that app can take the intent; without one Android resolves the handler
    // from the data.
    if (!package.empty()) intent->Call("setPackage", {std::string(package)});
    activity->Call("startActivity", {intent});
}

}  // namespace

// One set for the process, built on first use, so the wiring may be filled before an entry exists.
ProjectEntry::Hooks& ProjectEntry::hooks() {
    static Hooks hooks;
    return hooks;
}

ProjectEntry* ProjectEntry::GetBaseEntry() {
    return BaseEntry().Get();
}

std::string ProjectEntry::BORN_FLAG_KEY() {
    return engine::Application::productName() + "BORN_FLAG_KEY";
}

void ProjectEntry::Awake() {
    StartupSteps::BeginTrace();
    StartupSteps::Record("DoInitAppAwake");
    // Runs before baseEntry is set, so GetBaseEntry() does not give this entry yet. A TargetFrame
    // changed here still takes effect, as it is applied below.
    DoInitAppAwake();
    StartupSteps::Record("baseEntry");
    BaseEntry() = this;
    StartupSteps::Record("TargetFrame");
    engine::Time::SetTargetFrameRate(TargetFrame);
    engine::Application::SetTargetFrameRate(TargetFrame);
    StartupSteps::Record("ThreadAsynManager::inst");
    // Called for its side effect: inst() builds the scene object, so it stands before the slots
    // below run.
    ThreadAsynManager::inst();
    StartupSteps::Run("UIManager::Init", *this);
    StartupSteps::Run("SoundManager::Init", *this);
    StartupSteps::Run("ShakeManager::Init", *this);
    StartupSteps::Record("MoneyManager::Init");
    MoneyManager::inst().Init();
    StartupSteps::Run("LanguageManager::Init", *this);
    if (IsTest) {
        StartupSteps::Record("ErrorCatch::Init");
        ErrorCatch::inst()->Init();
    }
    // A missing key reads as 0, which is what marks a first start.
    if (engine::Prefs::GetInt(BORN_FLAG_KEY(), 0) == 0) {
        StartupSteps::Record("FirstInit");
        FirstInit();
        // Set only after FirstInit returns, so a start that dies inside it does the first-start
        // work again next time.
        engine::Prefs::SetInt(BORN_FLAG_KEY(), 1);
    }
    StartupSteps::Record("DoInit");
    DoInit();
    // Has to follow DoInit, since the slots run there count as run only once it has called them.
    StartupSteps::ReportUnused();
}

void ProjectEntry::Update() {
    const Hooks& h = hooks();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // A box takes the press whole: nothing else of the entry runs this frame.
        if (h.isShowingMsgBox && h.isShowingMsgBox()) return;
        if (h.topWindowPauseKey) h.topWindowPauseKey();
    }
    DoUpdate();
}

// A paused mobile app can be killed without further notice, so this is the moment to save;
// resuming needs nothing.
void ProjectEntry::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void ProjectEntry::Save() {
    MoneyManager::inst().Save();
    DoSave();
}

void ProjectEntry::GoToAppStore() {
    RateToShop();
}

void ProjectEntry::RateToShop() {
    const std::string& pkg = engine::Application::identifier();
    switch (platform) {
        case Google:
            engine::Application::OpenURL(google_appLink);
            break;
        case SamSung:
            RateToSamsung(pkg);
            break;
        case HuaWei:
        case Vivo:
        case C360:
        case XiaoMi:
        case MeiZu:
            RateToOther(pkg, MarketOf(platform));
            break;
        default:
            break;
    }
}

void ProjectEntry::RateToOther(std::string_view appPkg, std::string_view marketPkg) {
    StartViewIntent("market://details?id=" + std::string(appPkg), marketPkg);
}

void ProjectEntry::RateToSamsung(std::string_view appPkg) {
    engine::Application::OpenURL(std::string(kSamsungStore) + "/appquery/appDetail.as?appId=" + std::string(appPkg));
}

std::string_view ProjectEntry::MarketOf(AndroidPlatform platform) {
    switch (platform) {
        case ProjectEntry::HuaWei:
            return "com.huawei.appmarket";
        case ProjectEntry::Vivo:
            return "com.bbk.appstore";
        case ProjectEntry::C360:
            return "com.qihoo.appstore";
        case ProjectEntry::XiaoMi:
            return "com.xiaomi.market";
        case ProjectEntry::MeiZu:
            return "com.meizu.mstore";
        default:
            return {};
    }
}

void ProjectEntry::RateToOtherURL(std::string_view url) {
    StartViewIntent(std::string(url), {});
}

void ProjectEntry::Share() {
    auto& language = LanguageManager::inst();
    std::string title = language.GetTxt("分享标题");
    std::string content = language.GetTxt("分享内容");
    const Hooks& h = hooks();
    if (!h.share) {
        engine::Log("ProjectEntry: Share skipped (no share helper)");
        return;
    }
    // The empty last argument is the picture path: only the texts and the link are shared.
    h.share(title, content, google_appLink, std::string{});
}

// This takes the BORN_FLAG_KEY entry too, so the next start runs FirstInit again.
void ProjectEntry::ClearCache() {
    engine::Prefs::DeleteAll();
}
