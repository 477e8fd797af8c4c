// Screenshots of the party game's screens in English, Chinese and Russian, landscape at 1920 x 1080: the
// set-up with the avatar picker, the turn panel, the ready panel, a picture card and a text card, the score
// panel, a five-team ranking and the winner window.

#include "core/language/LanguageManager.h"
#include "engine/storage/Prefs.h"
#include "games/puzzle/party/GuestGameMgr.h"
#include "games/puzzle/party/RankPartyGamePanel.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "games/puzzle/party/YouDoIGuestWindow.h"
#include "hub/launchers/YouDoIGuestWrap.h"
#include "hub/slots/HubSlots.h"
#include "tests/games/puzzle/party/PartyFixture.h"

namespace {

// Plays one pass through the party game in a given language and saves a picture at its stops,
// named by the screen and the language suffix. The steps form one chain over shared singletons:
// the deck goes into GuestGameMgr and the teams into SetPlayerDatasNoSex before the window that
// shows them opens, so the order cannot be changed freely. Seconds and Step let a screen settle
// before its shot.
class PartyScreensTest : public PartyFixture,
                         public ::testing::WithParamInterface<std::pair<LanguageType, const char*>> {};

TEST_P(PartyScreensTest, EveryScreen) {
    const auto [language, suffix] = GetParam();
    const std::string tag = std::string("_") + suffix + ".png";
    LanguageManager::inst().SetLanguageType(language);
    engine::Prefs::SetInt("YOU_DO_I_GUEST_GUIDE9", 1);
    YouDoIGuestWrap::Jump(0);
    Seconds(0.6);
    ASSERT_TRUE(Tap(std::string(kSetup) + "center/btnAdd"));
    Step(2);
    Shot("party_setup" + tag);
    ASSERT_TRUE(Tap(Row(0) + "/btnHead"));
    Seconds(0.5);
    Shot("party_picker" + tag);
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg/btnClose"));
    Seconds(0.6);
    ASSERT_TRUE(Tap(std::string(kSetup) + "center/btnStart"));
    Seconds(0.6);
    Shot("party_turnpanel" + tag);

    // Two cards: a picture with its caption, then a word alone.
    auto picture = std::make_shared<GuestGameAnswerData>();
    picture->score = 1;
    picture->quesion = "elephant";
    picture->iconPath = "english/wild";
    picture->iconName = "elephant";
    // With no iconPath or iconName this card is the text one.
    auto word = std::make_shared<GuestGameAnswerData>();
    word->score = 1;
    word->quesion = "rainbow";
    HubSlots::GuestGameMgr::SetQuesions({picture, word});
    HubSlots::YouDoIGuestWindow::SetDataAndShow(SetPlayerDatasNoSex::inst().datas, 60, false, true);
    Seconds(0.6);
    Shot("party_ready" + tag);
    Ready(5);
    // The shuffle decides which card comes first.
    for (int i = 0; i < 2; ++i) {
        // The icon node is shown for the picture card alone, so the file name follows the card on
        // screen and both names get written whichever comes first.
        Shot(std::string(Shown(std::string(kCard) + "contentQuesion/icon") ? "party_card_picture" : "party_card_text") +
             tag);
        // The second tap uses up the two-card deck, which brings up the score panel for the next
        // shot.
        ASSERT_TRUE(Tap(std::string(kCard) + "btnRight"));
        Seconds(0.25);
    }
    Shot("party_score" + tag);

    GuestGamePlayerDatas five;
    for (int i = 0; i < 5; ++i) {
        auto t = std::make_shared<GuestGamePlayerData>();
        t->name = i == 0 ? "Red Team" : i == 1 ? "Green Team" : "Player" + std::to_string(i + 1);
        // Gives head1_1, head2_2, head1_3, head2_4, head1_5.
        t->spName = "head" + std::to_string(1 + i % 2) + "_" + std::to_string(i + 1);
        t->index = i;
        // The scores come out as 0, 3, 1, 4, 2: all different, so the five teams share no rank.
        t->score = (i * 3) % 5;
        five.push_back(t);
    }
    SetPlayerDatasNoSex::inst().SetPlayers(five, "YouDoIGuest");
    RankPartyGamePanel::inst()->SetDataAndShow();
    Seconds(0.6);
    Shot("party_ranking5" + tag);
    ASSERT_TRUE(Tap("rankpartygamepanel/top/btnBack"));
    Seconds(0.6);
    HubSlots::ChessCommonWinWindow::SetDataAndShowEx({1}, ChessPlayerSets(five.begin(), five.end()), {}, {},
                                                      engine::Color::white());
    Seconds(1.5);
    Shot("party_winner" + tag);
}

// The second value ends the file names: EN with "en" gives party_setup_en.png.
INSTANTIATE_TEST_SUITE_P(Languages, PartyScreensTest,
                         ::testing::Values(std::make_pair(LanguageType::EN, "en"), std::make_pair(LanguageType::CN, "cn"),
                                           std::make_pair(LanguageType::RUS, "rus")));

}  // namespace
