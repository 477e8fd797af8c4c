// What the party game takes from the content resolves: its four sounds, its texts in all twelve languages,
// every card's picture and word, every child its windows bind (each opens on its packaged layout without an
// error logged), and buttons clear of the advert banner.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/assets/AssetsManager.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/language/LanguageManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/RectTransform.h"
#include "engine/platform/AdTypes.h"
#include "engine/render/Sprite.h"
#include "engine/testing/LogCapture.h"
#include "games/puzzle/party/GuestGameMgr.h"
#include "games/puzzle/party/InfoPartyGamePanel.h"
#include "games/puzzle/party/RankPartyGamePanel.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "games/puzzle/party/SetPlayerPartyGamePanel.h"
#include "games/puzzle/party/YouDoIGuestWindow.h"
#include "hub/launchers/YouDoIGuestWrap.h"
#include "tests/games/puzzle/party/PartyFixture.h"

namespace {

class PartyContentTest : public PartyFixture {};

TEST_F(PartyContentTest, SoundsTextsAndTheDecksPictures) {
    for (const char* path : {"tick", "timeStart", "Game Over 55", "clockSound"})
        EXPECT_TRUE(AssetsManager::inst().Load<engine::AudioClip>(path)) << path;

    std::ifstream in(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content/table/Language.json");
    // With exceptions turned off, a missing or broken file gives a discarded value, which the
    // is_object check below turns into a plain test failure.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(table.is_object());
    std::map<std::string, nlohmann::json> rows;
    // Indexed by key for the lookups here and for the card words further down. If a key came
    // twice, the later row would replace the earlier one.
    for (const auto& row : table.at("list")) rows[row.at("key").get<std::string>()] = row;
    for (const char* key : {"得分：", "不能少于1个队伍", "你比我猜", "设置队伍", "每回合时间", "按顺序", "随机顺序",
                            "游戏设置", "准备", "时间到", "猜对了", "跳过", "下一队", "排行榜", "你比我猜玩法", "Start"}) {
        auto it = rows.find(key);
        ASSERT_NE(it, rows.end()) << key;
        // Thirteen columns are the key itself and one text for each of the twelve languages. An
        // absent column fails here, an empty one in the loop below.
        EXPECT_EQ(it->second.size(), 13u) << key;
        for (const auto& [column, text] : it->second.items())
            EXPECT_FALSE(text.get<std::string>().empty()) << key << " " << column;
    }

    YouDoIGuestWrap::Jump(0);
    Seconds(0.2);
    // Keeps the loop below from passing on an empty or nearly empty deck.
    ASSERT_GT(YouDoIGuestWrap::ques.size(), 100u);
    for (const auto& card : YouDoIGuestWrap::ques) {
        EXPECT_TRUE(SpriteAtlaTool::LoadSprite(card->iconPath, card->iconName)) << card->iconPath << "/" << card->iconName;
        // A card's word is itself a key of the language table, so a card added without a row there
        // fails here.
        EXPECT_TRUE(rows.contains(card->quesion)) << card->quesion;
    }
}

TEST_F(PartyContentTest, TheWindowsBindEveryChild) {
    SetPlayerDatasNoSex::inst().SetPlayers(YouDoIGuestWrap::DefaultTeams(), "YouDoIGuest");
    const GuestGamePlayerDatas& teams = SetPlayerDatasNoSex::inst().datas;
    // The log capture starts before the window opens and lasts through 0.6 s of running, so errors
    // from binding and from the first frames both count. It is made anew for each window, which
    // ties an error to the window named in the message.
    auto expectClean = [this](const char* name, const std::function<void()>& open) {
        engine::testing::LogCapture log;
        open();
        Seconds(0.6);
        EXPECT_TRUE(Shown(name)) << name;
        // Taken as a copy, so the expected advert errors can be removed before the comparison.
        // Comparing with an empty list, not just a count, prints the texts of any errors left.
        std::vector<std::string> errors = log.errors();
        // The house-advert list fails on the placeholder server whenever its request ends.
        std::erase_if(errors, [](const std::string& e) { return e.starts_with("InterpolateNewMgr:"); });
        EXPECT_EQ(errors, std::vector<std::string>{}) << name;
    };
    expectClean("setplayerpartygamepanel",
                [] { SetPlayerPartyGamePanel::inst()->SetDataAndShow([] {}, "", {9}); });
    expectClean("infopartygamepanel", [&] {
        InfoPartyGamePanel::inst()->SetDataAndShow({}, teams, GuestGameMgr::inst().playTimes, 5, true, true);
    });
    expectClean("youdoiguestwindow", [&] {
        // The cards go to GuestGameMgr and not through the window's own arguments, so the deck is
        // set before the window is shown.
        GuestGameMgr::inst().SetQuesions(YouDoIGuestWrap::ques);
        YouDoIGuestWindow::inst()->SetDataAndShow(teams, 30, false, true);
    });
    expectClean("rankpartygamepanel", [] { RankPartyGamePanel::inst()->SetDataAndShow(); });
}

// The advert banner shows over the bottom of the screen (the play window asks for it at some turns): every
// button of the game stands wholly above it.
TEST_F(PartyContentTest, TheButtonsStandAboveTheAdvertBanner) {
    SetPlayerDatasNoSex::inst().SetPlayers(YouDoIGuestWrap::DefaultTeams(), "YouDoIGuest");
    SetPlayerPartyGamePanel::inst()->SetDataAndShow([] {}, "", {9});
    InfoPartyGamePanel::inst()->SetDataAndShow({}, SetPlayerDatasNoSex::inst().datas, GuestGameMgr::inst().playTimes,
                                               5, true, true);
    GuestGameMgr::inst().SetQuesions(YouDoIGuestWrap::ques);
    YouDoIGuestWindow::inst()->SetDataAndShow(SetPlayerDatasNoSex::inst().datas, 30, false, true);
    // Lets the opening movements finish, so the buttons are measured where they come to rest.
    Seconds(0.6);
    const float banner = static_cast<float>(engine::AdSize::AnchoredAdaptiveFullWidth().height);
    for (const char* path : {"setplayerpartygamepanel/center/btnAdd", "setplayerpartygamepanel/center/btnStart",
                             "infopartygamepanel/bottom/btnStart", "youdoiguestwindow/center/mask/gameBg/btnNext",
                             "youdoiguestwindow/center/mask/gameBg/btnRight",
                             "youdoiguestwindow/scoreLayout/btnNextPlayer"}) {
        auto* rt = harness->Find(std::string(kW) + path)->GetComponent<engine::RectTransform>();
        ASSERT_TRUE(rt) << path;
        // The rect is in the button's own space, so the middle of its bottom edge is converted to
        // a screen point before it is compared with the banner.
        const engine::Rect r = rt->rect();
        const auto bottom = ui->ScreenPoint(std::string(kW) + path, {r.x + r.width / 2, r.yMin()});
        ASSERT_TRUE(bottom) << path;
        // Screen y grows upwards from the bottom edge. With a banner 90 high, a button whose lower
        // edge is at 90 passes and one at 89 fails.
        EXPECT_GE(bottom->y, banner) << path;
    }
}

}  // namespace
