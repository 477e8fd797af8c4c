/*
 * Downloads switch lists from the loopback server and checks which row ends up in the parameters.
 * Each case serves one reply, points serverUrl at it, calls Init and steps the harness until
 * OnGetWebBack answers. The callback's flag tells whether the request itself succeeded, not
 * whether a row was found: an unreadable page with status 200 still answers true and leaves the
 * fallback switches. The results live in a singleton, so it is reset before each case.
 */
#include <optional>
#include <string>
#include <vector>

#include "WebFixture.h"
#include "core/web/NetParamsExtends.h"
#include "core/web/UtilsWebRequest.h"
#include "engine/testing/LogCapture.h"

namespace {

// The defaulted comparison covers all five members, so one expectation checks a whole set of
// switches.
struct Switches {
    int inter, banner, video, selfAd, parentCtrl;
    bool operator==(const Switches&) const = default;
};

Switches Of(const NetParams& p) {
    // Filled by position, so this order has to follow the member order of Switches.
    return {p.isShowInter, p.isShowBanner, p.isShowVideo, p.isShowSelfAd, p.isParentCtrl};
}

// The switches before any answer, with only isParentCtrl on. Once an answer brings no usable row,
// the other four go to 1 as well.
constexpr Switches kBefore{0, 0, 0, 0, 1};
constexpr Switches kFallback{1, 1, 1, 1, 1};

// Version 1.3 fits only the second row, whose "0" stands for every version. Version 1.2 fits both,
// and the first row is expected.
const char* kTwoRowsOf7 = R"({"list": [
    {"id": 7, "ver": "1.2", "ext": "first", "extNover": "first-gift", "isShowInter": 0, "isShowBanner": 1, "isShowVideo": 0, "isShowSelfAd": 0, "isParentCtrl": 0},
    {"id": 7, "ver": "0", "ext": "second", "extNover": "second-gift", "isShowInter": 1, "isShowBanner": 0, "isShowVideo": 1, "isShowSelfAd": 1, "isParentCtrl": 0}]})";

class NetParamsExtendsTest : public WebFixture {};

TEST_F(NetParamsExtendsTest, TheRowOfThisAppAndVersionDecides) {
    struct Case {
        const char* name;
        WebTestServer::Reply reply;  // status 0: nothing listens
        std::string version;
        Switches expected;
        // An empty value also means that isNoNetData should stay true.
        std::optional<std::string> ext;  // the chosen row's ext; none for the fallback
        std::string extNoVer;
        bool answeredOk;
    };
    // A switch absent from the chosen row reads as 0, so "anyver" ends with isParentCtrl 0
    // although it started at 1. Text and numbers are interchangeable in "lenient". In "wrongver"
    // the id fits but the version does not: the switches fall back, yet extNoVer is still taken
    // from that row. In "norow" the id differs, so extNoVer stays empty.
    const std::vector<Case> cases = {
        {"match",
         {200, R"({"list": [{"id": 3, "ver": "1.3", "ext": "other app"},
                                     {"id": 7, "ver": "1.3", "ext": "mine", "extNover": "g", "isShowInter": 2, "isShowBanner": 1,
                                      "isShowVideo": 0, "isShowSelfAd": 1, "isParentCtrl": 0}]})"},
         "1.3",
         {2, 1, 0, 1, 0},
         "mine",
         "g",
         true},
        {"anyver",
         {200, R"({"list": [{"id": 7, "ver": "0", "ext": "every version", "isShowBanner": 1}]})"},
         "2.5",
         {0, 1, 0, 0, 0},
         "every version",
         "",
         true},
        {"later", {200, kTwoRowsOf7}, "1.3", {1, 0, 1, 1, 0}, "second", "second-gift", true},
        {"earlier", {200, kTwoRowsOf7}, "1.2", {0, 1, 0, 0, 0}, "first", "first-gift", true},
        {"lenient",
         {200, R"({"list": [{"id": "7", "ver": 1.3, "ext": "numbers as text", "isShowVideo": "1"}]})"},
         "1.3",
         {0, 0, 1, 0, 0},
         "numbers as text",
         "",
         true},
        {"norow",
         {200, R"({"list": [{"id": 3, "ver": "0", "isShowBanner": 0, "extNover": "not ours"}]})"},
         "1.3",
         kFallback,
         std::nullopt,
         "",
         true},
        {"wrongver",
         {200, R"({"list": [{"id": 7, "ver": "1.1", "extNover": "seen", "isShowBanner": {"on": 1}}]})"},
         "1.3",
         kFallback,
         std::nullopt,
         "seen",
         true},
        {"notjson", {200, "<html>maintenance</html>"}, "1.3", kFallback, std::nullopt, "", true},
        {"notalist", {200, R"({"list": 5})"}, "1.3", kFallback, std::nullopt, "", true},
        {"array", {200, R"([{"id": 7, "ver": "0"}])"}, "1.3", kFallback, std::nullopt, "", true},
        {"missing", {404, "no such page"}, "1.3", kFallback, std::nullopt, "", false},
        {"slow", {200, R"({"list": [{"id": 7, "ver": "0"}]})", true}, "1.3", kFallback, std::nullopt, "", false},
        {"refused", {0, ""}, "1.3", kFallback, std::nullopt, "", false},
    };
    // One capture spans all the cases, since the logged errors are checked after the loop.
    engine::testing::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SingletonRegistry::ResetForTests();
        // Short timeouts let the held reply of "slow" fail well within the five seconds
        // StepUntilAnswered allows.
        UtilsWebRequest::SetTimeoutsForTests(1.0, 0.5);
        SetAppVersion(c.version);
        if (c.reply.status != 0) server.SetList(c.name, c.reply);
        auto& net = NetParamsExtends::inst();
        net.serverUrl =
            c.reply.status != 0 ? server.Url("/" + std::string(c.name) + "/") : WebTestServer::RefusedUrl("/refused/");
        // A list rather than a flag, so that a second callback would be counted.
        std::vector<bool> answers;
        net.OnGetWebBack = [&answers](bool ok) { answers.push_back(ok); };

        EXPECT_EQ(Of(net.data), kBefore);
        net.Init(7, NetParamsExtends::Google);
        EXPECT_EQ(Of(net.data), kBefore);  // nothing before the answer
        EXPECT_TRUE(net.isNoNetData);
        ASSERT_TRUE(StepUntilAnswered(*harness, [&] { return !answers.empty(); }));
        // Extra frames after the first answer give a repeated callback the chance to show.
        harness->Step(3);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.answeredOk);
        EXPECT_EQ(Of(net.data), c.expected);
        EXPECT_EQ(net.isNoNetData, !c.ext.has_value());
        if (c.ext) {
            EXPECT_EQ(net.data.ext, *c.ext);
        }
        EXPECT_EQ(net.extNoVer, c.extNoVer);
    }
    server.Release();
    EXPECT_TRUE(log.HasError("is not readable"));
    // This comes from "wrongver", where isShowBanner is an object. The row is not chosen, but its
    // bad member is still reported.
    EXPECT_TRUE(log.HasError("a switch row has bad members: isShowBanner"));
}

TEST_F(NetParamsExtendsTest, ListAddressAndPlatformNames) {
    auto& net = NetParamsExtends::inst();
    net.serverUrl = "https://example.test/apps/";
    const std::pair<NetParamsExtends::AndroidPlatform, const char*> names[] = {
        {NetParamsExtends::Google, "Google"}, {NetParamsExtends::HuaWei, "HuaWei"},
        {NetParamsExtends::Vivo, "Vivo"},     {NetParamsExtends::C360, "C360"},
        {NetParamsExtends::XiaoMi, "XiaoMi"}, {NetParamsExtends::SamSung, "SamSung"},
        {NetParamsExtends::MeiZu, "MeiZu"}};
    for (auto [platform, name] : names) {
        net.platformAndroid = platform;
        // The platform folder follows serverUrl directly, so serverUrl has to end in a slash.
        EXPECT_EQ(net.ListUrl(), std::string("https://example.test/apps/table/Android/") + name + "/NetParams.txt");
    }
}

TEST_F(NetParamsExtendsTest, AnotherPlatformAsksItsOwnFolder) {
    // The list exists only under Vivo. A request for any other folder would get a 404 and leave
    // ext without this text.
    server.SetList("plat", {200, R"({"list": [{"id": 7, "ver": "0", "ext": "vivo list"}]})"}, "Vivo");
    auto& net = NetParamsExtends::inst();
    net.serverUrl = server.Url("/plat/");
    bool answered = false;
    net.OnGetWebBack = [&](bool) { answered = true; };
    net.Init(7, NetParamsExtends::Vivo);
    ASSERT_TRUE(StepUntilAnswered(*harness, [&] { return answered; }));
    EXPECT_EQ(net.data.ext, "vivo list");
    EXPECT_EQ(net.appId, 7);
}

}  // namespace
