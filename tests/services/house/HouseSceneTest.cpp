// The house adverts in the running app, headless: the real entry started as main() starts it, the maker's
// server on loopback. More games from the hub window behind the parental gate (list, icons, a broken
// picture, both languages), a list that never comes (six requests, the empty note), and the house banner
// while the advert banner fails: its next entry every 15 s, an install through the gate, gone once a banner loads.

#include <gtest/gtest.h>

#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/RawImage.h"
#include "engine/platform/AdsSdk.h"
#include "engine/platform/StandInRecord.h"
#include "hub/morefun/MoreFunWindow.h"
#include "services/gate/ParentCenterEnterWindow.h"
#include "services/house/InterpolateNewBanner.h"
#include "services/house/InterpolateNewMgr.h"
#include "services/house/MoreGameWindow.h"
#include "tests/services/ads/EntryAdsFixture.h"
#include "tests/services/house/HouseServer.h"

namespace {

constexpr const char* kHub = "UIEngine/windows/morefunwindow/";
// Objects are looked up by these names at run time, so renaming one in the window breaks the tests
// without a compile error. The paths ending in a slash get a child name appended; kBanner is also
// used whole.
constexpr const char* kMoreBtn = "UIEngine/windows/morefunwindow/top/servicesBar/servicesbar/moreGames/btn";
constexpr const char* kList = "UIEngine/windows/morewindow/sv/Viewport/Content/";
constexpr const char* kGate = "UIEngine/windows/parentcenterenterwindow/";
constexpr const char* kBanner = "UIEngine/windows/morefunwindow/bottom/houseBanner/housebanner";

// Weight order 102, 103, 101, 105; 104 filters this app (7) out; 101 and 103 are for the banner's place.
std::string List() {
    // pos and filter are array literals that end up as JSON text inside a JSON string, and more
    // must begin with a comma.
    auto row = [](int id, int weight, const char* en, const char* cn, const char* pos, const char* filter,
                  const std::string& more) {
        return "{\"id\": " + std::to_string(id) + ", \"weight\": " + std::to_string(weight) + ", \"en\": \"" + en +
               "\", \"cn\": \"" + cn + "\", \"pos\": \"{\\\"listInt\\\":" + pos +
               "}\", \"filterApp\": \"{\\\"listInt\\\":" + filter + "}\"" + more + "}";
    };
    // 104 has the lowest weight, 5, so it would stand first if its filter [3,7] did not remove it.
    // State 2 and adIcon of 102 give the marks expected on item0, state 1 of 101 the one on item2.
    return "{\"list\": [" +
           row(101, 30, "Star Puzzles", "星星拼图", "[1,2]", "[]",
               ", \"state\": 1, \"andID\": \"org.maker.stars\", \"web_and\": "
               "\"https://play.google.com/store/apps/details?id=org.maker.stars\", \"des_en\": \"Find the pos of every "
               "star\"") +
           "," + row(102, 10, "Animal Sounds", "动物叫声", "[2]", "[]", ", \"state\": 2, \"adIcon\": 1") + "," +
           row(103, 20, "Counting Train", "数数小火车", "[1,2]", "[]",
               ", \"web_and\": \"https://play.google.com/store/apps/details?id=org.maker.train\"") +
           "," + row(104, 5, "Not For Us", "不给我们", "[1,2]", "[3,7]", "") + "," +
           row(105, 40, "Colour Fun", "涂色乐园", "[2]", "[]", "") + "]}";
}

int Raises = 0;
// A plain function, because RemoveEvent must be given the same pointer as AddEvent; hence the
// counter outside the fixture, which the constructor sets back to 0.
void CountRaise(const std::any&) {
    ++Raises;
}

class HouseSceneTest : public EntryAdsFixture {
protected:
    explicit HouseSceneTest(const std::string& language = "en") : EntryAdsFixture(AsMain(language)) {
        engine::StandInRecord::Get().Clear();
        Raises = 0;
    }
    // The reply and the broken picture are set before the app starts, because the app asks for the
    // list by itself during its start. A failed ASSERT in a helper like this one leaves only the
    // helper, not the test.
    void Start(int status, std::string body) {
        house.SetList(status, std::move(body));
        house.BreakPicture(105);
        StartApp({.serverUrl = house.Url()});
        ASSERT_TRUE(StepUntilAnswered(*harness, [this] { return house.listRequests > 0 && Loaded(); }));
    }
    bool Loaded() {
        // The list answered: its rows are in, or every try has been made.
        auto& mgr = InterpolateNewMgr::inst();
        // The second condition ends the wait when the list stays empty, as after a 404; with the
        // first alone Start could not finish there.
        return !mgr.appList.empty() || mgr.curLoadTimes >= mgr.maxLoadTimes;
    }
    void TapAndWait(const std::string& path, double seconds = 0.4) {
        ASSERT_TRUE(Tap(path)) << path;
        harness->StepSeconds(seconds);
    }
    // Types whatever sum the open gate asks for. The 0 key lies outside the Grid: for "10" the
    // taps are Grid/btn_1, btn_0, then btn_yes.
    void AnswerGate() {
        ParentCenterEnterWindow* gate = ParentCenterEnterWindow::inst();
        ASSERT_TRUE(gate && gate->isShowing);
        for (char digit : gate->answer) {
            const std::string key = digit == '0' ? "Sprite/btn_0" : std::string("Sprite/Grid/btn_") + digit;
            TapAndWait(std::string(kGate) + key, 0.25);
        }
        TapAndWait(std::string(kGate) + "Sprite/btn_yes", 0.3);
    }
    void OpenHub() {
        MoreFunWindow::inst()->Show();
        harness->StepSeconds(0.5);
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* go = harness->Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // A RawImage that exists is not enough: it must have its texture and be enabled.
    bool HasPicture(const std::string& path) {
        engine::GameObject* go = harness->Find(path);
        auto* raw = go ? go->GetComponent<engine::RawImage>() : nullptr;
        return raw && raw->texture() && raw->enabled();
    }
    // Lets the icon downloads answer.
    void WaitForPictures(const std::string& path) {
        ASSERT_TRUE(StepUntilAnswered(*harness, [&] { return HasPicture(path); })) << path;
        // Only the named picture was waited for; this gives the other icons time to arrive.
        harness->StepSeconds(0.3);
    }
    // False for a missing object as well as for one hidden by itself or through a parent.
    bool Active(const std::string& path) {
        engine::GameObject* go = harness->Find(path);
        return go && go->activeInHierarchy();
    }

    // Built after the base fixture and stopped before that is destroyed. Its port is chosen at run
    // time, so the app learns the address through StartApp.
    HouseServer house;
};

TEST_F(HouseSceneTest, MoreGamesBehindTheGateListsTheOtherAppsInBothLanguages) {
    Start(200, List());
    OpenHub();
    TapAndWait(kMoreBtn);
    // inst() may still be null here, since nothing has opened the window yet; the tap must have
    // led to the gate only.
    EXPECT_FALSE(MoreGameWindow::inst() && MoreGameWindow::inst()->isShowing);
    AnswerGate();
    ASSERT_TRUE(MoreGameWindow::inst()->isShowing);
    const std::string item = std::string(kList) + "item";
    WaitForPictures(item + "0/iconBox/icon");
    const char* titles[] = {"Animal Sounds", "Counting Train", "Star Puzzles", "Colour Fun"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextAt(item + std::to_string(i) + "/title"), titles[i]) << i;
    // Four rows remain after the filter, so a fifth item is either absent or hidden.
    EXPECT_FALSE(harness->Find(item + "4") && Active(item + "4"));
    EXPECT_TRUE(HasPicture(item + "2/iconBox/icon"));
    EXPECT_FALSE(HasPicture(item + "3/iconBox/icon"));  // a reply that is no picture
    EXPECT_TRUE(Active(item + "0/hot"));
    EXPECT_TRUE(Active(item + "0/adIcon"));
    EXPECT_TRUE(Active(item + "2/new"));
    EXPECT_FALSE(Active("UIEngine/windows/morewindow/noApps"));
    Shot("more_games_en.png");

    // The language changes while the window is open, so the titles have to follow without a
    // reopening.
    LanguageManager::inst().SetLanguageType(LanguageType::CN);
    harness->StepSeconds(0.2);
    EXPECT_EQ(TextAt(item + "0/title"), "动物叫声");
    Shot("more_games_cn.png");

    // A list entry's install opens its page (the gate stood before the list).
    TapAndWait(item + "2/btnInstall");
    // item2 is app 101, third by weight. Comparing the whole list also fails on a second opening
    // of the page.
    EXPECT_EQ(engine::StandInRecord::Get().openedUrls,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=org.maker.stars"});
    TapAndWait("UIEngine/windows/morewindow/top/btnCloseR");
    EXPECT_FALSE(MoreGameWindow::inst()->isShowing);
}

TEST_F(HouseSceneTest, AListThatNeverComesIsTriedSixTimesAndLeavesTheEmptyNote) {
    Start(404, "");
    // The last tries answer on real time; then no seventh comes.
    EXPECT_TRUE(StepUntilAnswered(*harness, [this] { return house.listRequests >= 6; }));
    // Leaves a seventh request time to show itself before the count is checked.
    harness->StepSeconds(1);
    EXPECT_EQ(house.listRequests, 6);
    OpenHub();
    TapAndWait(kMoreBtn);
    AnswerGate();
    ASSERT_TRUE(MoreGameWindow::inst()->isShowing);
    EXPECT_TRUE(Active("UIEngine/windows/morewindow/noApps"));
    EXPECT_FALSE(Active(std::string(kList) + "item0"));
    Shot("more_games_empty_en.png");
}

TEST_F(HouseSceneTest, TheHouseBannerStandsInForAFailedBannerUntilOneLoads) {
    // Set before the start, so that no banner can load at any point before the outcome is changed
    // below.
    engine::AdsSdk::SetOutcome(engine::AdKind::Banner, engine::AdOutcome::NoFill);
    Start(200, List());
    // Added after the start and before the first ShowBanner, so the count covers only what that
    // call sets off.
    EventDispatcher::inst().AddEvent(InterpolateNewBanner::ShowINBannerKey, &CountRaise);
    OpenHub();
    EXPECT_FALSE(Active(kBanner));
    // As the home screen asks for the banner when the hub window closes over it.
    AdsWrap::ShowBanner();
    ASSERT_TRUE(StepUntilAnswered(*harness, [&] { return Active(kBanner); }));
    EXPECT_EQ(Raises, 1);
    WaitForPictures(std::string(kBanner) + "/iconBox/icon");
    const std::string first = TextAt(std::string(kBanner) + "/title");
    // Either of the two banner entries may come first, so the test accepts both.
    EXPECT_TRUE(first == "Star Puzzles" || first == "Counting Train") << first;
    Shot("house_banner_en.png");

    // The picture wait already used about 0.3 s of the first 15. This step reaches some 14.8 s,
    // still one raise; the next reaches 15.8 s, the second raise; and 15.2 s more make 31 s, the
    // third.
    harness->StepSeconds(14.5);
    EXPECT_EQ(Raises, 1);
    harness->StepSeconds(1.0);
    EXPECT_EQ(Raises, 2);
    harness->StepSeconds(15.2);
    EXPECT_EQ(Raises, 3);

    // An install asks the gate first, then opens the entry's page once.
    const std::string shown = TextAt(std::string(kBanner) + "/title");
    // The last change was about a second ago, so the entry whose title was just read stays up
    // while the gate is answered.
    TapAndWait(std::string(kBanner) + "/btnInstall");
    EXPECT_TRUE(engine::StandInRecord::Get().openedUrls.empty());
    AnswerGate();
    const std::string page = shown == "Star Puzzles" ? "https://play.google.com/store/apps/details?id=org.maker.stars"
                                                     : "https://play.google.com/store/apps/details?id=org.maker.train";
    EXPECT_EQ(engine::StandInRecord::Get().openedUrls, std::vector<std::string>{page});

    // From here a banner request succeeds, and the next ShowBanner must take the house banner
    // away.
    engine::AdsSdk::SetOutcome(engine::AdKind::Banner, engine::AdOutcome::Fill);
    AdsWrap::ShowBanner();
    ASSERT_TRUE(StepUntilAnswered(*harness, [&] { return !Active(kBanner); }));
    EXPECT_FALSE(InterpolateNewBanner::isOpen);
    // Taken off again, so that events raised after this test do not reach the counter.
    EventDispatcher::inst().RemoveEvent(InterpolateNewBanner::ShowINBannerKey, &CountRaise);
}

}  // namespace
