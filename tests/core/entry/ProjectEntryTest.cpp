/*
 * Starts the app's entry component inside a test harness and compares what it leaves behind: the
 * trace of start-up steps, the recorded hook calls, the saved preferences and the requests made to
 * the platform. Most tests use RecordingEntry, which notes its calls in a static list; the tests
 * about the real app's steps and screen go through StartApp. The list, the hooks, the step slots
 * and the platform record outlive a single test, so each has to be cleared or put back around its
 * use.
 */
#include <gtest/gtest.h>

#include "app/BramblyEntry.h"
#include "core/economy/MoneyManager.h"
#include "core/entry/StartupSteps.h"
#include "core/entry/ThreadAsynManager.h"
#include "engine/gui/RectTransform.h"
#include "engine/platform/StandInRecord.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "engine/time/Time.h"
#include "tests/core/CoreFixture.h"
#include "tests/core/entry/EntryFixture.h"
#include "ui/input/UtilsOrielUI.h"
#include "ui/window/UIManager.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"

namespace {

// A slot's trace entry: its name, followed by " skipped" while no subsystem fills it.
std::string Slot(const std::string& name) { return StartupSteps::IsFilled(name) ? name : name + " skipped"; }

// The expected beginning of each start's trace. Only the three slots passed through Slot may be
// reported as skipped here; the other steps must appear under their plain names. UIManager::Init
// sits at index 4, which a later test relies on.
std::vector<std::string> CoreSteps() {
    return {"DoInitAppAwake",          "baseEntry",          "TargetFrame",
            "ThreadAsynManager::inst", Slot("UIManager::Init"), Slot("SoundManager::Init"),
            Slot("ShakeManager::Init"), "MoneyManager::Init", "LanguageManager::Init"};
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The constructor empties the static records left by an earlier test. The destructor drops the
// hooks, because tests fill them with lambdas that capture their own locals by reference.
class ProjectEntryTest : public CoreFixture {
protected:
    ProjectEntryTest() {
        RecordingEntry::calls.clear();
        engine::StandInRecord::Get().Clear();
    }
    ~ProjectEntryTest() override { ProjectEntry::hooks() = {}; }

    // The real entry on the screen the app opens on.
    BramblyEntry* StartApp() {
        // The fixture's engine goes first, then the singletons, and the new engine comes last, so
        // nothing of the earlier one reaches this start.
        harness.reset();
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>(AppScreen());
        return StartEntry<BramblyEntry>(true);
    }
};

// Named as the home screen (listed as landscape) and the picture book (listed as portrait).
class MainPanel : public Window {
    ENGINE_COMPONENT(MainPanel)
};
class TavoBookWindow : public Window {
    ENGINE_COMPONENT(TavoBookWindow)
};

template <typename W>
W* MakeWindow(const char* name) {
    // The window manager's parent is dereferenced here, so the app has to be started before a
    // window is made.
    engine::GameObject* go = engine::GameObject::Create(name, WindowManager::inst().parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<W>();
}

TEST_F(ProjectEntryTest, StartsInOrderAndRunsFirstInitOncePerInstallation) {
    engine::testing::TempDir data;
    for (int start = 0; start < 2; ++start) {
        // Everything held in memory is dropped between the two starts. The data folder is their
        // only link, so a missing FirstInit in the second round must come from what the first one
        // saved there.
        harness.reset();
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>(engine::testing::HarnessOptions{.dataDir = data.path()});
        RecordingEntry::calls.clear();
        auto* entry = StartEntry<RecordingEntry>();
        if (start == 0) {
            EXPECT_EQ(StartupSteps::trace(), Concat(CoreSteps(), {"FirstInit", "DoInit"}));
            EXPECT_EQ(RecordingEntry::calls, (std::vector<std::string>{"DoInitAppAwake", "FirstInit", "DoInit"}));
        } else {  // the same data folder: not a first start any more
            EXPECT_EQ(StartupSteps::trace(), Concat(CoreSteps(), {"DoInit"}));
            EXPECT_EQ(RecordingEntry::calls, (std::vector<std::string>{"DoInitAppAwake", "DoInit"}));
        }
        EXPECT_EQ(ProjectEntry::GetBaseEntry(), entry);
        EXPECT_EQ(engine::Prefs::GetInt("BramblyBORN_FLAG_KEY"), 1);
        EXPECT_NE(engine::GameObject::Find("ThreadAsynManager"), nullptr);
    }
    // The folder is a local and would be removed before the fixture's harness, so the engine using
    // it is shut down first.
    harness.reset();
}

TEST_F(ProjectEntryTest, TheAppEntryNamesEverySlotOfItsInitHook) {
    auto* entry = StartApp();
    std::vector<std::string> doInit = {"DoInit", "BramblyEntry.inst"};
    // Counting starts at 1 because step 0 is BramblyEntry.inst, which is already in the list and
    // is done in place, so it can never be skipped.
    for (int i = 1; i < BramblyEntry::kDoInitStepCount; ++i)
        doInit.push_back(Slot(BramblyEntry::kDoInitSteps[i]));
    EXPECT_EQ(StartupSteps::trace(), Concat(Concat(CoreSteps(), {"ErrorCatch::Init", "FirstInit"}), doInit));
    EXPECT_EQ(BramblyEntry::inst(), entry);
    EXPECT_EQ(doInit.back(), Slot("MainPanel::Show"));

    entry->Add100Money();
    EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), 100);
    // Each currency is stored as its number, a comma, the amount and a bar: Money1 is number 0, so
    // 100 of it reads "0,100|".
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Moneys"), "0,100|");
}

TEST_F(ProjectEntryTest, TheAppMeasuresLandscapeFromTheStartAndFollowsTheBook) {
    StartApp();
    UIManager& ui = UIManager::inst();
    // The width is always 1080 units and the height follows the screen's shape. On 1920 by 1080
    // pixels that is 1080 * 1080 / 1920 = 607.5, kept as 607 in the whole-number field, while
    // Height() must give the fraction; on 1080 by 1920 it is 1920.
    auto expectMeasures = [&](int pixelsW, int pixelsH, int uiHeight) {
        EXPECT_EQ(engine::Screen::width(), pixelsW);
        EXPECT_EQ(engine::Screen::height(), pixelsH);
        EXPECT_EQ(ui.ScreenWidth, 1080);
        EXPECT_EQ(ui.ScreenHeight, uiHeight);
        EXPECT_FLOAT_EQ(ui.Height(), 1080.0f * pixelsH / pixelsW);
        engine::Vector2 px = UtilsOrielUI::UISizeToScreen({100, 100});
        EXPECT_NEAR(px.x, 100.0f * pixelsW / 1080.0f, 0.01f);
        // The tolerance is wider than for x: 100 units are 177.78 pixels in landscape, and a scale
        // based on 607 instead of 607.5 would give 177.92.
        EXPECT_NEAR(px.y, px.x, 0.5f);  // a square stays square
    };
    // Measured on the landscape screen before any frame ran.
    expectMeasures(1920, 1080, 607);
    harness->Step();
    expectMeasures(1920, 1080, 607);

    // Over the home screen the book is portrait: the screen turns on the next frame and the measures follow;
    // closing the book turns it back.
    MakeWindow<MainPanel>("home")->Show();
    harness->Step();
    expectMeasures(1920, 1080, 607);
    auto* book = MakeWindow<TavoBookWindow>("book");
    book->Show();
    harness->Step();
    expectMeasures(1080, 1920, 1920);
    book->Hide();
    harness->Step();
    expectMeasures(1920, 1080, 607);
}

TEST_F(ProjectEntryTest, FilledSlotsRunInTheirPlaceWithTheEntry) {
    ProjectEntry* seen = nullptr;
    // Slots are shared by the whole process, so the real step is kept and put back after the
    // start; the replacement captures a local and must not run again later.
    StartupSteps::Step real = StartupSteps::Get("UIManager::Init");
    StartupSteps::Fill("UIManager::Init", [&](ProjectEntry& e) { seen = &e; });
    StartupSteps::Fill("Misspelt::Init", [](ProjectEntry&) {});
    // Capturing begins before the start, since the start itself reports a filled slot that matches
    // no step.
    engine::testing::LogCapture log;
    auto* entry = StartEntry<RecordingEntry>();
    StartupSteps::Fill("UIManager::Init", real);
    StartupSteps::Fill("Misspelt::Init", {});
    EXPECT_EQ(seen, entry);
    EXPECT_EQ(StartupSteps::trace()[4], "UIManager::Init");
    EXPECT_TRUE(log.HasError("slot \"Misspelt::Init\" is filled but no step runs it"));
    EXPECT_FALSE(StartupSteps::IsFilled("Misspelt::Init"));
}

TEST_F(ProjectEntryTest, TargetFrameIsAskedOf) {
    engine::GameObject* go = engine::GameObject::Create("entry");
    // An entry on an inactive object does not start yet, which leaves time to set TargetFrame;
    // activating the object then runs the start that applies it.
    go->SetActive(false);
    go->AddComponent<RecordingEntry>()->TargetFrame = 30;
    go->SetActive(true);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

TEST_F(ProjectEntryTest, TheBackKeyGoesToTheTopWindowUnlessAMessageBoxTakesTheWholeFrame) {
    StartEntry<RecordingEntry>();
    engine::testing::UiDriver ui(*harness);
    struct Case {
        bool key, msgBox, window;
        int pauseKeys;
        int doUpdates;  // of the two frames: the key goes down in the first
    };
    // Only the key together with a message box costs a frame: DoUpdate is missed in the frame the
    // key goes down and runs in the second, giving 1, and the window hears nothing. A box without
    // the key, or the key without a box, leaves both updates in place.
    const Case cases[] = {
        {false, false, true, 0, 2},
        {false, true, true, 0, 2},
        {true, true, true, 0, 1},
        {true, true, false, 0, 1},
        {true, false, false, 0, 2},
        {true, false, true, 1, 2},
    };
    for (const auto& c : cases) {
        int pauseKeys = 0;
        // Both hooks refer to this round's locals, so they are replaced in each round before a
        // frame runs.
        ProjectEntry::hooks().isShowingMsgBox = [&] { return c.msgBox; };
        ProjectEntry::hooks().topWindowPauseKey = [&] { pauseKeys += c.window ? 1 : 0; };
        RecordingEntry::calls.clear();
        if (c.key) {
            ui.PressEscape();  // down in one frame, up in the next
        } else {
            harness->Step(2);
        }
        EXPECT_EQ(pauseKeys, c.pauseKeys) << c.key << c.msgBox << c.window;
        EXPECT_EQ(RecordingEntry::calls, std::vector<std::string>(c.doUpdates, "DoUpdate"))
            << c.key << c.msgBox << c.window;
    }
}

TEST_F(ProjectEntryTest, PausingSavesTheCurrenciesAndResumingNothing) {
    StartEntry<RecordingEntry>();
    harness->Step();  // the start-up OnApplicationPause(false) saves nothing
    EXPECT_FALSE(engine::Prefs::HasKey("Brambly_Moneys"));
    auto& money = MoneyManager::inst();
    money.moneys[MoneyManager::Money1] = 42;  // changed without saving
    RecordingEntry::calls.clear();
    harness->engine().SetPaused(true);
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Moneys"), "0,42|");
    EXPECT_EQ(RecordingEntry::calls, std::vector<std::string>{"DoSave"});

    // Memory now says 50 while the stored text still says 42, so a save on resuming would show up
    // as "0,50|".
    money.moneys[MoneyManager::Money1] = 50;
    RecordingEntry::calls.clear();
    harness->engine().SetPaused(false);
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Moneys"), "0,42|");
    EXPECT_TRUE(RecordingEntry::calls.empty());
}

TEST_F(ProjectEntryTest, RatingOpensTheStoreOfThePlatform) {
    // A known platform has either a url or a market, and the other one is empty. The last case, a
    // bare 9, has neither and must open nothing at all.
    struct Case {
        ProjectEntry::AndroidPlatform platform;
        std::string url;     // opened through the URL opener
        std::string market;  // or the store app started with an intent
    };
    const Case cases[] = {
        {ProjectEntry::Google, "https://play.google.com/store/apps/details?id=org.brambly.kids", ""},
        {ProjectEntry::SamSung, "https://apps.samsung.com/appquery/appDetail.as?appId=org.brambly.kids", ""},
        {ProjectEntry::HuaWei, "", "com.huawei.appmarket"},
        {ProjectEntry::Vivo, "", "com.bbk.appstore"},
        {ProjectEntry::C360, "", "com.qihoo.appstore"},
        {ProjectEntry::XiaoMi, "", "com.xiaomi.market"},
        {ProjectEntry::MeiZu, "", "com.meizu.mstore"},
        {static_cast<ProjectEntry::AndroidPlatform>(9), "", ""},
    };
    auto* entry = StartEntry<RecordingEntry>();
    for (const auto& c : cases) {
        auto& record = engine::StandInRecord::Get();
        // Requests pile up in the shared record, so it is emptied before each platform to keep the
        // sizes below meaningful.
        record.Clear();
        entry->platform = c.platform;
        entry->GoToAppStore();
        EXPECT_EQ(record.openedUrls, c.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url})
            << c.platform;
        if (c.market.empty()) {
            EXPECT_TRUE(record.intents.empty()) << c.platform;
            continue;
        }
        ASSERT_EQ(record.intents.size(), 1u) << c.platform;
        EXPECT_EQ(record.intents[0].action, "android.intent.action.VIEW");
        EXPECT_EQ(record.intents[0].data, "market://details?id=org.brambly.kids");
        EXPECT_EQ(record.intents[0].package, c.market);
    }
    engine::StandInRecord::Get().Clear();
    ProjectEntry::RateToOtherURL("market://search?q=brambly");
    ASSERT_EQ(engine::StandInRecord::Get().intents.size(), 1u);
    EXPECT_EQ(engine::StandInRecord::Get().intents[0].data, "market://search?q=brambly");
    EXPECT_EQ(engine::StandInRecord::Get().intents[0].package, "");
}

TEST_F(ProjectEntryTest, SharingHandsTitleContentAndLinkToTheShareHelper) {
    auto* entry = StartEntry<RecordingEntry>();
    entry->Share();  // no helper yet: logged, nothing else
    // This stays empty until the helper is called, so the size check proves the call and also
    // guards the indexing after it.
    std::vector<std::string> shared;
    ProjectEntry::hooks().share = [&](const std::string& title, const std::string& content, const std::string& link,
                                      const std::string& picture) { shared = {title, content, link, picture}; };
    entry->Share();
    ASSERT_EQ(shared.size(), 4u);
    EXPECT_FALSE(shared[0].empty());
    EXPECT_FALSE(shared[1].empty());
    EXPECT_EQ(shared[2], entry->google_appLink);
    EXPECT_EQ(shared[3], "");
}

TEST_F(ProjectEntryTest, ClearCacheDeletesEveryKey) {
    auto* entry = StartEntry<RecordingEntry>();
    // The start has stored the first-start flag and this adds currencies, so there is something
    // for ClearCache to delete.
    MoneyManager::inst().AddMoney(3, MoneyManager::Tool);
    entry->ClearCache();
    EXPECT_FALSE(engine::Prefs::HasKey("Brambly_Moneys"));
    EXPECT_FALSE(engine::Prefs::HasKey("BramblyBORN_FLAG_KEY"));
}

TEST_F(ProjectEntryTest, ComponentSingletonsComeBackAfterTheirObjectWasDestroyed) {
    ThreadAsynManager* first = ThreadAsynManager::inst();
    EXPECT_EQ(ThreadAsynManager::inst(), first);
    EXPECT_EQ(first->gameObject()->name(), "ThreadAsynManager");
    engine::Destroy(first->gameObject());
    ThreadAsynManager* second = ThreadAsynManager::inst();  // the same frame: a new object at once
    // The destroyed object is freed only at the end of the frame, so the new one cannot have taken
    // its address. The step further down lets that freeing happen and shows that it leaves the
    // second instance alone.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject()->name(), "ThreadAsynManager");
    harness->Step();
    EXPECT_EQ(ThreadAsynManager::inst(), second);
}

TEST_F(ProjectEntryTest, PlainSingletonsAreOnePerProcessUntilATestResets) {
    MoneyManager& first = MoneyManager::inst();
    EXPECT_EQ(&MoneyManager::inst(), &first);
    first.moneys[0] = 9;
    SingletonRegistry::ResetForTests();
    // Contents are compared instead of addresses, because a new object may land where the old one
    // was.
    EXPECT_TRUE(MoneyManager::inst().moneys.empty());
}

}  // namespace
