// The list of the maker's other apps as its server sends it: read as JSON (texts mentioning "pos" stay), in
// weight order without the rows that filter this app out, by place; and where an install tap leads on
// each store platform.

#include <gtest/gtest.h>

#include "engine/platform/StandInRecord.h"
#include "services/house/InterpolateNewComponent.h"
#include "services/house/InterpolateNewMgr.h"
#include "tests/hub/HubFixture.h"

namespace {

// A row of the server's list; the nested lists are JSON texts inside the JSON, as the server writes them.
std::string Row(int id, int weight, const std::string& pos, const std::string& filter = "[]",
                const std::string& extra = "") {
    // pos and filterApp are array literals such as [1,2]. Each is wrapped as {"listInt":[1,2]}
    // with its quotes escaped, so the reader gets a string it must parse a second time. extra
    // lands just before the closing brace and therefore has to begin with a comma.
    return "{\"id\": " + std::to_string(id) + ", \"weight\": " + std::to_string(weight) + ", \"en\": \"App " +
           std::to_string(id) + "\", \"filterApp\": \"{\\\"listInt\\\":" + filter +
           "}\", \"pos\": \"{\\\"listInt\\\":" + pos + "}\"" + extra + "}";
}

std::vector<int> Ids(const InterpolateNewMgr::Rows& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

// Parses and arranges in one step, without a server or the singleton. The default id 7 is the one
// the filter lists below use to drop a row.
InterpolateNewMgr::Rows Arranged(const std::string& text, int appId = 7, bool byGroup = false) {
    return InterpolateNewMgr::Arrange(InterpolateNewList::FromText(text).list, appId, byGroup);
}

TEST(HouseListTest, ReadAsJsonInWeightOrderWithoutTheRowsThatFilterThisApp) {
    // Row 3 goes because its filter [5,7] holds 7. The others sort by rising weight: 2 (10), 4
    // (20), 1 (30).
    const std::string text = "{\"list\": [" + Row(1, 30, "[1,2]", "[]", ", \"des_en\": \"Find the pos of the star\"") +
                             "," + Row(2, 10, "[2]") + "," + Row(3, 20, "[1]", "[5,7]") + "," + Row(4, 20, "[0]") +
                             "]}";
    const auto rows = Arranged(text);
    EXPECT_EQ(Ids(rows), (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(rows.back()->des_en, "Find the pos of the star");
    EXPECT_EQ(rows.back()->pos_str, "{\"listInt\":[1,2]}");

    InterpolateNewMgr& mgr = InterpolateNewMgr::inst();
    // The rows are put in directly, so the place filter runs without a request.
    mgr.appList = rows;
    // All keeps row 4, whose only place is 0. Parent keeps the rows whose places hold 1, MainPage
    // those that hold 2, both in the order of appList.
    EXPECT_EQ(Ids(mgr.GetAppList(InterpolateNewMgr::All)), (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(Ids(mgr.GetAppList(InterpolateNewMgr::Parent)), (std::vector<int>{1}));
    EXPECT_EQ(Ids(mgr.GetAppList(InterpolateNewMgr::MainPage)), (std::vector<int>{2, 1}));
    // The singleton still holds these rows, and this test has no fixture to drop them.
    SingletonRegistry::ResetForTests();
}

TEST(HouseListTest, BrokenRepliesGiveNoRowsAndBrokenPlacesEmptyLists) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t rows;
    };
    // A reply that is cut off is dropped whole, even though its first row is complete, while a bad
    // entry inside a sound list costs only itself: the 3 goes and row 1 stays.
    const Case cases[] = {
        {"not JSON", "<html>busy</html>", 0},
        {"cut off", "{\"list\": [" + Row(1, 1, "[1]"), 0},
        {"no list", "{\"rows\": []}", 0},
        {"a list of its own", "[" + Row(1, 1, "[1]") + "]", 0},
        {"a row that is no object", "{\"list\": [3, " + Row(1, 1, "[1]") + "]}", 1},
        {"every row filters this app", "{\"list\": [" + Row(1, 1, "[1]", "[7]") + "," + Row(2, 1, "[2]", "[7]") + "]}",
         0},
    };
    for (const Case& c : cases) EXPECT_EQ(Arranged(c.text).size(), c.rows) << c.name;

    // pos is a bare array instead of an object with listInt, and filterApp has the text "7" where
    // an array belongs. Both read as empty lists and the row itself survives.
    const auto bad = InterpolateNewList::FromText(
        "{\"list\": [{\"id\": 1, \"pos\": \"[1,2]\", \"filterApp\": \"{\\\"listInt\\\": \\\"7\\\"}\"}]}");
    ASSERT_EQ(bad.list.size(), 1u);
    EXPECT_TRUE(bad.list[0]->pos.listInt.empty());
    EXPECT_TRUE(bad.list[0]->filterApp.listInt.empty());
}

TEST(HouseListTest, GroupOrderPutsThisAppsGroupFirstFromTheEnd) {
    auto row = [](int id, int weight, int group) {
        return Row(id, weight, "[1]", "[]", ", \"group\": " + std::to_string(group));
    };
    // By weight the order is 7, 8, 9, 10. App 7 is in group 2, so that group's rows 7 and 9 move
    // to the front in reverse, as 9, 7, and then 8, 10 follow by weight.
    const std::string text =
        "{\"list\": [" + row(7, 1, 2) + "," + row(8, 2, 1) + "," + row(9, 3, 2) + "," + row(10, 4, 1) + "]}";
    // The last row of this app names the group; another app has no row, so no group comes first.
    EXPECT_EQ(Ids(Arranged(text, 7, true)), (std::vector<int>{9, 7, 8, 10}));
    EXPECT_EQ(Ids(Arranged(text, 99, true)), (std::vector<int>{7, 8, 9, 10}));
}

class HouseInstallTest : public HubFixture {
protected:
    HouseInstallTest() {
        StartUi();
        engine::StandInRecord::Get().Clear();
    }
    // web_and is filled even when andID is empty, so the case with an empty id shows that a link
    // alone does not open anything.
    static InterpolateNew App(const std::string& andID) {
        InterpolateNew row;
        row.andID = andID;
        row.web_and = "https://play.google.com/store/apps/details?id=" + andID;
        return row;
    }
};

TEST_F(HouseInstallTest, EachPlatformOpensItsStoreAndOnlyPackageNames) {
    using M = InterpolateNewMgr;
    struct Case {
        M::AndroidPlatform platform;
        std::string andID;
        std::string url;    // opened web address
        std::string store;  // package of the store intent
    };
    // With url and store both empty, the tap must leave no trace. An & in an id would add a second
    // parameter to the store's address, so such ids open nothing.
    const Case cases[] = {
        {M::Google, "org.maker.stars", "https://play.google.com/store/apps/details?id=org.maker.stars", ""},
        {M::HuaWei, "org.maker.stars", "", "com.huawei.appmarket"},
        {M::XiaoMi, "org.maker.stars", "", "com.xiaomi.market"},
        {M::BaiDu, "org.maker.stars", "", "com.baidu.appsearch"},
        {static_cast<M::AndroidPlatform>(12), "org.maker.stars", "", "com.coolapk.market"},
        {M::SamSung, "org.maker.stars", "https://apps.samsung.com/appquery/appDetail.as?appId=org.maker.stars", ""},
        {M::ALi, "org.maker.stars", "", ""},
        {M::HuaWei, "a&b", "", ""},
        {M::SamSung, "org.maker.stars&x=1", "", ""},
        {M::Vivo, "", "", ""},
    };
    auto& record = engine::StandInRecord::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.platform) + " " + c.andID);
        record.Clear();
        M::inst().platformAndroid = c.platform;
        InterpolateNewComponent::BtnInstallLogic(App(c.andID), {});
        EXPECT_EQ(record.openedUrls, c.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url});
        // Has to be an ASSERT, because intents[0] is read right after it.
        ASSERT_EQ(record.intents.size(), c.store.empty() ? 0u : 1u);
        if (!c.store.empty()) {
            EXPECT_EQ(record.intents[0].data, "market://details?id=" + c.andID);
            EXPECT_EQ(record.intents[0].package, c.store);
        }
    }
    // A custom action takes the web link instead.
    std::string taken;
    // The platform is still Vivo here, and the record is empty from the last case, so an intent
    // found below could only come from this call.
    InterpolateNewComponent::BtnInstallLogic(App("org.maker.stars"), [&](const std::string& link) { taken = link; });
    EXPECT_EQ(taken, "https://play.google.com/store/apps/details?id=org.maker.stars");
    EXPECT_TRUE(record.intents.empty());
}

}  // namespace
