/*
 * Checks how the language is chosen at start, how texts are looked up, and how a choice is saved
 * and announced. Start stands for one launch of the app: it rebuilds the harness and the
 * singletons, sets the system language and runs Init. Calling it twice with the same data folder
 * therefore acts as a restart with the saved settings. The last tests swap the content root for a
 * temporary folder to supply a table of their own.
 */
#include "core/language/LanguageManager.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventBroader.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageChecker.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"

namespace {

using engine::SystemLanguage;

// Notes its name for each event, with a suffix if a value came along; the tests expect the bare
// name, so a language change carries no payload.
struct BusListener {
    std::vector<std::string> log;
    std::string name;
    void OnChange(const std::any& payload) { log.push_back(name + (payload.has_value() ? "+payload" : "")); }
};

class LanguageTest : public ::testing::Test {
protected:
    LanguageTest() { SingletonRegistry::ResetForTests(); }
    // The singletons and the language override outlive a test, so both are reset here. The harness
    // is a member and goes only after this body has run.
    ~LanguageTest() override {
        SingletonRegistry::ResetForTests();
        engine::Application::SetLanguageOverride("");
    }
    // A fresh start of the app's singletons on the given data folder, with a system language.
    LanguageManager& Start(SystemLanguage system, std::filesystem::path dataDir = {}) {
        // Order matters: the old harness goes before the singletons are reset, the new one stands
        // before the manager is made, and the override is set before Init, which picks the
        // language from it.
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::testing::HarnessOptions options;
        options.dataDir = std::move(dataDir);
        harness.emplace(options);
        engine::Application::SetLanguageOverride(system);
        LanguageManager& mgr = LanguageManager::inst();
        mgr.Init();
        return mgr;
    }
    std::optional<engine::testing::Harness> harness;
};

TEST_F(LanguageTest, SystemLanguageMapping) {
    // Several system languages may share one column, as both Chinese and ChineseSimplified do.
    // Those without a column of their own, such as Hindi or French, end up with EN.
    const std::pair<SystemLanguage, LanguageType> cases[] = {
        {SystemLanguage::Arabic, LanguageType::ALB},
        {SystemLanguage::Chinese, LanguageType::CN},
        {SystemLanguage::ChineseSimplified, LanguageType::CN},
        {SystemLanguage::ChineseTraditional, LanguageType::HANT},
        {SystemLanguage::Dutch, LanguageType::HL},
        {SystemLanguage::Japanese, LanguageType::JPN},
        {SystemLanguage::Korean, LanguageType::KOR},
        {SystemLanguage::Portuguese, LanguageType::PTY},
        {SystemLanguage::Russian, LanguageType::RUS},
        {SystemLanguage::Vietnamese, LanguageType::YN},
        {SystemLanguage::English, LanguageType::EN},
        {SystemLanguage::Filipino, LanguageType::EN},
        {SystemLanguage::Hindi, LanguageType::EN},
        {SystemLanguage::French, LanguageType::EN},
        {SystemLanguage::Unknown, LanguageType::EN},
    };
    for (const auto& [system, expected] : cases) {
        EXPECT_EQ(Start(system).languageType(), expected) << engine::ToString(system);
    }
    // Locale codes as --lang gives them.
    engine::Application::SetLanguageOverride("zh_TW.UTF-8");
    LanguageChecker::inst().Init();
    EXPECT_EQ(LanguageChecker::inst().lt, LanguageType::HANT);
    // The hook wins over the override, which still says zh_TW, but it only counts from the next
    // Init on.
    LanguageChecker::inst().GetLanguageType = [] { return LanguageType::YD; };
    LanguageChecker::inst().Init();
    EXPECT_EQ(LanguageChecker::inst().lt, LanguageType::YD);
}

TEST_F(LanguageTest, LookupsByKeyAndColumn) {
    LanguageManager& mgr = Start(SystemLanguage::Japanese);
    // Without a type the current language is used, here Japanese.
    EXPECT_EQ(mgr.GetTxt("气球"), "風船");
    EXPECT_EQ(mgr.GetTxt("气球", LanguageType::EN), "Balloon");
    EXPECT_EQ(mgr.GetTxt("气球", LanguageType::ALB), "بالون");
    // Values just outside the enum on either side fall back to the English column and do not index
    // past the row.
    EXPECT_EQ(mgr.GetTxt("气球", static_cast<LanguageType>(12)), "Balloon");
    EXPECT_EQ(mgr.GetTxt("气球", static_cast<LanguageType>(-1)), "Balloon");
    // An unknown key comes back as its own text, so a gap in the table shows on screen as the key.
    EXPECT_EQ(mgr.GetTxt("没有这个键"), "没有这个键");
    EXPECT_EQ(mgr.GetTxt(""), "");

    mgr.GetTxtLogic = [](std::string_view key, LanguageType type) {
        return std::string(key) + "#" + std::to_string(static_cast<int>(type));
    };
    // The 2 is the number of JPN: the hook is given the current language when the caller names
    // none.
    EXPECT_EQ(mgr.GetTxt("气球"), "气球#2");
    EXPECT_EQ(mgr.GetTxt("没有这个键"), "没有这个键");  // the hook only sees keys of the table
    mgr.GetTxtLogic = nullptr;

    const auto& titles = mgr.GetLanguageTitleArray();
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0], "英语");
    EXPECT_EQ(titles[1], "Simplified Chinese");
    EXPECT_EQ(titles[2], "繁体字中国語");
}

TEST_F(LanguageTest, ChoosingALanguageIsSavedAndAnnouncedOnBothBuses) {
    LanguageManager& mgr = Start(SystemLanguage::English);
    BusListener broader{{}, "broader"};
    BusListener dispatcher{{}, "dispatcher"};
    // One bus is joined through the manager's constant and the other through the plain name; both
    // must hear the change.
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, &broader, &BusListener::OnChange);
    EventDispatcher::inst().AddEvent("OnLanguageChange", &dispatcher, &BusListener::OnChange);
    std::vector<std::string> order;
    mgr.OnLanguageChange.Add([&] { order.push_back("callback"); });

    mgr.SetLanguageType(LanguageType::KOR);
    EXPECT_EQ(mgr.languageType(), LanguageType::KOR);
    EXPECT_EQ(mgr.GetTxt("奖杯"), "트로피");
    // Saved as the enum's number, 3 for KOR, so renumbering the enum would change what stored
    // settings mean.
    EXPECT_EQ(engine::Prefs::GetInt("_languageType"), 3);
    EXPECT_EQ(engine::Prefs::GetInt("_language_changeed"), 1);
    mgr.SetLanguageType(LanguageType::KOR);  // the same language again still announces
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(broader.log, (std::vector<std::string>{"broader", "broader"}));
    EXPECT_EQ(dispatcher.log, (std::vector<std::string>{"dispatcher", "dispatcher"}));
}

TEST_F(LanguageTest, ChosenLanguageSurvivesARestart) {
    engine::testing::TempDir data;
    // Nothing is saved in the new folder yet, so the system language decides.
    EXPECT_EQ(Start(SystemLanguage::Japanese, data.path()).languageType(), LanguageType::JPN);
    LanguageManager::inst().SetLanguageType(LanguageType::KOR);
    // From here on the saved choice beats the system language, whether that is Japanese or
    // Russian.
    EXPECT_EQ(Start(SystemLanguage::Japanese, data.path()).languageType(), LanguageType::KOR);
    EXPECT_EQ(Start(SystemLanguage::Russian, data.path()).GetTxt("奖牌"), "메달");
}

TEST_F(LanguageTest, WithoutTheSystemLanguageTheSavedOrPackagedOneApplies) {
    Start(SystemLanguage::Japanese);
    // Only the singletons are renewed; the harness and its stored settings stay. UseSystemLanguage
    // has to be set on the new manager before Init reads it.
    SingletonRegistry::ResetForTests();
    LanguageManager& mgr = LanguageManager::inst();
    mgr.UseSystemLanguage = false;
    mgr.Init();
    EXPECT_EQ(mgr.languageType(), LanguageType::CN);  // no "languageSet" resource reads 0

    SingletonRegistry::ResetForTests();
    // Written before Init, which turns the stored 10 into PTY.
    engine::Prefs::SetInt("_languageType", 10);
    LanguageManager& again = LanguageManager::inst();
    again.UseSystemLanguage = false;
    again.Init();
    EXPECT_EQ(again.languageType(), LanguageType::PTY);
}

// Tables of our own in a content folder of their own.
class LanguageFixtureTest : public LanguageTest {
protected:
    // Puts the given table in place of the packaged one; an empty string writes no file. The
    // manager made by Start is dropped and the loaded resources are unloaded, since either could
    // still hold the packaged texts. The next inst() then reads from the temporary root.
    void WithTable(const std::string& json) {
        previousRoot_ = engine::Resources::root();
        Start(SystemLanguage::English);
        SingletonRegistry::ResetForTests();
        std::filesystem::create_directories(content_.path() / "table");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        if (!json.empty()) std::ofstream(content_.path() / "table" / "Language.json") << json;
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(content_.path());
    }
    // Runs before content_ deletes its folder, so the root no longer points there. An empty
    // previousRoot_ means WithTable was not called.
    ~LanguageFixtureTest() override {
        if (!previousRoot_.empty()) engine::Resources::SetRoot(previousRoot_);
        engine::Resources::UnloadAll();
    }
    engine::testing::TempDir content_;
    std::filesystem::path previousRoot_;
};

TEST_F(LanguageFixtureTest, LaterRowsReplaceEarlierOnes) {
    WithTable(R"({"list": [{"key": "a", "en": "first"}, {"key": "b", "en": "bee"}, {"key": "a", "en": "second"}]})");
    EXPECT_EQ(LanguageManager::inst().GetTxt("a"), "second");
    EXPECT_EQ(LanguageManager::inst().GetTxt("b"), "bee");
    // The key exists, so the empty text is returned as it is; only a missing key is answered with
    // itself.
    EXPECT_EQ(LanguageManager::inst().GetTxt("b", LanguageType::KOR), "");  // an empty column stays empty
}

TEST_F(LanguageFixtureTest, MissingTableShowsEveryKeyItself) {
    WithTable("");
    EXPECT_EQ(LanguageManager::inst().GetTxt("气球"), "气球");
}

}  // namespace
