#pragma once
// A fresh headless engine and fresh app singletons for each hub test, the hub's statics back at their
// starting values, and the hub's slots filled with recording doubles. StartUi brings up the core services
// and the UI root the way the entry does; StartCatalogue then runs the parts of the hub's start-up that the
// catalogue owns.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/dormant/AnalyticsMgr.h"
#include "core/economy/ItemManager.h"
#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "core/events/EventBroader.h"
#include "core/tasks/RedPointManager.h"
#include "core/tasks/TaskHelper.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "hub/cards/MatchListItem.h"
#include "hub/catalogue/OtherGameDailyTaskMgr.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/catalogue/UserDataHelper.h"
#include "hub/driver/OtherGameDriver.h"
#include "hub/launchers/DollCatcherWrap.h"
#include "hub/launchers/YouDoIGuestWrap.h"
#include "hub/slots/HubSlots.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/message/MessageBox.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/message/MessageTip.h"

// Fills every hub slot with a double that notes its call ("ShowVideoWhenUnFillReload 6 ADS_UNLOCK_GAME");
// the English word groups come from `groups`. Empties them again when it goes.
class SlotRecorder {
public:
    std::vector<std::string> calls;
    std::map<int, std::shared_ptr<EnglishWordsGroup>> groups;
    std::vector<int> unlockedGroups;
    // The last shop hide action.
    std::function<void()> shopHide;

    SlotRecorder() {
        HubSlots::AdsWrap::ShowBanner.Fill([this] { calls.push_back("ShowBanner"); });
        HubSlots::AdsWrap::HideBanner.Fill([this] { calls.push_back("HideBanner"); });
        HubSlots::AdsWrap::ShowIntersAds.Fill([this] { calls.push_back("ShowIntersAds"); });
        HubSlots::AdsWrap::ShowInterAdsRate.Fill(
            [this](float r) { calls.push_back("ShowInterAdsRate " + std::to_string(r)); });
        HubSlots::AdsWrap::LoadNative.Fill([this] { calls.push_back("LoadNative"); });
        HubSlots::AdsWrap::ShowVideoWhenUnFillReload.Fill([this](int type, const std::string& entry) {
            calls.push_back("ShowVideoWhenUnFillReload " + std::to_string(type) + " " + entry);
        });
        HubSlots::ShopWindow::ShowAndSetData.Fill([this](std::function<void()> hide, const std::string& entry) {
            calls.push_back(std::string("ShopWindow::ShowAndSetData ") + (hide ? "hide " : "- ") + entry);
            shopHide = std::move(hide);
        });
        HubSlots::EnglishWordMgr::GetGroupById.Fill([this](int id) {
            auto it = groups.find(id);
            return it == groups.end() ? nullptr : it->second;
        });
        HubSlots::EnglishWordMgr::IsUnlockGroup.Fill([this](const std::shared_ptr<EnglishWordsGroup>& g) {
            if (!g) return false;
            return g->unlock_value <= 0 || std::count(unlockedGroups.begin(), unlockedGroups.end(), g->id) > 0;
        });
        HubSlots::EnglishWordMgr::UnlockGroupForce.Fill([this](int id) {
            calls.push_back("UnlockGroupForce " + std::to_string(id));
            unlockedGroups.push_back(id);
        });
    }
    ~SlotRecorder() { EmptyAll(); }

    static void EmptyAll() {
        HubSlots::AdsWrap::ShowBanner.Fill({});
        HubSlots::AdsWrap::HideBanner.Fill({});
        HubSlots::AdsWrap::ShowIntersAds.Fill({});
        HubSlots::AdsWrap::ShowInterAdsRate.Fill({});
        HubSlots::AdsWrap::LoadNative.Fill({});
        HubSlots::AdsWrap::ShowVideoWhenUnFillReload.Fill({});
        HubSlots::ShopWindow::ShowAndSetData.Fill({});
        HubSlots::EnglishWordMgr::GetGroupById.Fill({});
        HubSlots::EnglishWordMgr::IsUnlockGroup.Fill({});
        HubSlots::EnglishWordMgr::UnlockGroupForce.Fill({});
    }
    // The calls so far, which are then forgotten.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
};

// Notes every raise of some EventBroader keys as "key payload" (a game type payload by its number).
class BusRecorder {
public:
    std::vector<std::string> events;

    void Listen(std::string_view key) {
        auto listener = std::make_unique<Listener>(Listener{std::string(key), &events});
        EventBroader::inst().AddEvent(key, listener.get(), &Listener::On);
        listeners_.push_back(std::move(listener));
    }
    ~BusRecorder() {
        for (auto& l : listeners_) EventBroader::inst().RemoveEvent(l->key, l.get(), &Listener::On);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

private:
    struct Listener {
        std::string key;
        std::vector<std::string>* events;
        void On(const std::any& payload) {
            std::string text = key;
            if (const auto* type = std::any_cast<OtherGameType>(&payload)) {
                text += " " + std::to_string(static_cast<int>(*type));
            } else if (const auto* number = std::any_cast<int>(&payload)) {
                text += " " + std::to_string(*number);
            }
            events->push_back(text);
        }
    };
    std::vector<std::unique_ptr<Listener>> listeners_;
};

class HubFixture : public ::testing::Test {
protected:
    explicit HubFixture(engine::testing::HarnessOptions options = Landscape()) {
        Reset();
        // Scene tests read the picture only for screenshots and a few pixel checks.
        options.drawOnRead = true;
        harness = std::make_unique<engine::testing::Harness>(options);
    }
    ~HubFixture() override {
        harness.reset();
        Reset();
    }

public:
    // Singletons and the hub's statics back at their starting values, as a new process has them.
    static void ResetStatics() { Reset(); }

    static engine::testing::HarnessOptions Landscape() {
        engine::testing::HarnessOptions options;
        options.width = 1920;
        options.height = 1080;
        return options;
    }

    // The core services and the UI root, as the entry builds them.
    static void StartUi() { engine::GameObject::Create("entry")->AddComponent<ProjectEntry>(); }

    // The catalogue's part of the hub's start-up: badges, seen flags, items, catalogue, daily tasks, tasks.
    static void StartCatalogue() {
        RedPointManager::inst().Init();
        UserDataHelper::Init();
        UserDataHelper::Init2();
        ItemManager::inst().Init();
        OtherGameMgr::inst().Init();
        OtherGameDailyTaskMgr::inst().Init();
        TaskHelper::Init({});
    }

protected:
    // Analytics events sent so far without parameters.
    static std::vector<std::string> Analytics() {
        std::vector<std::string> out;
        for (const auto& e : AnalyticsMgr::inst().waittingSend) out.push_back(e.ev);
        return out;
    }

    void Step(int frames = 1) { harness->Step(frames); }

    // A UI object of that size under parent (or a canvas made on first use).
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent = nullptr,
                           engine::Vector2 size = {100, 100}) {
        if (!parent) {
            if (!canvas_) {
                canvas_ = engine::GameObject::Create("canvas");
                canvas_->AddComponent<engine::RectTransform>();
                canvas_->AddComponent<engine::Canvas>();
            }
            parent = canvas_;
        }
        engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return go;
    }
    template <typename T>
    T* Make(const std::string& name, engine::GameObject* parent = nullptr, engine::Vector2 size = {100, 100}) {
        return Ui(name, parent, size)->AddComponent<T>();
    }

    // Serves a file of tests/hub/fixtures under a content path through a bundle file in the data folder, the
    // way downloaded content is found when the package lacks it: a layout (Window::Inst builds it as it
    // builds packaged ones) or a text.
    static void ServeFixture(const std::string& path, const std::string& fixture) {
        const std::string text = FixtureText(fixture + ".json");
        Serve(path, {{"layout", nlohmann::json::parse(text)}});
    }
    static void ServeText(const std::string& path, const std::string& fixture) {
        Serve(path, {{"text", FixtureText(fixture)}});
    }
    static void ServeLayout(const std::string& path, const nlohmann::json& layout) {
        Serve(path, {{"layout", layout}});
    }

    // The text of the box opened last that is still open; empty when none.
    static std::string TopBoxText() {
        engine::GameObject* layer = MessageBoxManager::inst().parent.Get();
        if (!layer) return {};
        auto boxes = layer->GetComponentsInChildren<MessageBox>(false);
        std::string text;
        for (MessageBox* box : boxes)
            if (box->contentTxt) text = box->contentTxt->text();
        return text;
    }
    static int OpenBoxes() {
        engine::GameObject* layer = MessageBoxManager::inst().parent.Get();
        return layer ? static_cast<int>(layer->GetComponentsInChildren<MessageBox>(false).size()) : 0;
    }
    // Texts of the tips showing now.
    static std::vector<std::string> ShownTips() {
        std::vector<std::string> out;
        engine::GameObject* layer = MessageBoxManager::inst().parent.Get();
        if (!layer) return out;
        for (MessageTip* tip : layer->GetComponentsInChildren<MessageTip>(false))
            if (tip->txt) out.push_back(tip->txt->text());
        return out;
    }
    // Answers the box on top (boxes stand at the same place): left confirms, right declines; then waits out
    // the closing animation.
    void AnswerBox(bool confirm) {
        harness->StepSeconds(0.3);  // the opening animation
        engine::testing::UiDriver ui(*harness);
        auto centre = ui.ScreenCenter(confirm ? "UIEngine/message/messageBox/panel/btn1"
                                              : "UIEngine/message/messageBox/panel/btn2");
        ASSERT_TRUE(centre);
        ui.TapAt(*centre);
        harness->StepSeconds(0.4);
    }

    std::unique_ptr<engine::testing::Harness> harness;

private:
    engine::GameObject* canvas_ = nullptr;

    static std::string FixtureText(const std::string& file) {
        std::ifstream in(std::string(BRAMBLY_SOURCE_DIR "/tests/hub/fixtures/") + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Serve(const std::string& path, const nlohmann::json& entry) {
        std::filesystem::path file = engine::DataFolder::Get() / "resources" / path;
        std::filesystem::create_directories(file.parent_path());
        const auto slash = path.rfind('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(nlohmann::json{{name, entry}});
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static void Reset() {
        SingletonRegistry::ResetForTests();
        SlotRecorder::EmptyAll();
        OtherGameWrap::cacheAdType = OtherGameType::NONE;
        OtherGameWrap::cacheAdLvlType = OtherGameType::NONE;
        OtherGameWrap::cacheAdLvl = 0;
        OtherGameWrap::cacheUnlockSkin.clear();
        OtherGameWrap::cacheUnlockMap = 0;
        OtherGameWrap::cacheUnlockWordGroup = 0;
        OtherGameWrap::HasIAP = true;
        OtherGameWrap::HasVideoAd = true;
        OtherGameWrap::OnEnterGameWindow = {};
        UserDataHelper::otherGameIsSee.clear();
        UserDataHelper::FindDiffLvl = 0;
        UserDataHelper::FindOutLvl = 0;
        OtherGameDriver::CanShowBanner = {};
        MatchListItem::GetPos = {};
        // The hub's start-up and launchers.
        OtherGameWrap::isInit = false;
        YouDoIGuestWrap::ques.clear();
        YouDoIGuestWrap::quesBuilt = false;
        DollCatcherWrap::dollCtrl = {};
    }
};
