// The party game's models on a fake clock and a fake preferences store: turn order, ranking, roster edits,
// the deck and the turn clock; and the saved roster's JSON, also on a real SQLite file.

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TempDir.h"
#include "games/puzzle/party/GuestGameMgr.h"
#include "games/puzzle/party/GuestGamePlayerDataList.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"

namespace {

using Team = std::shared_ptr<GuestGamePlayerData>;

// Returns a new record on each call, and two teams compare equal only when they are the same
// object. Tests that compare rosters with == therefore check identity, not content.
Team MakeTeam(const std::string& name, int index, int score = 0, long long milsec = 0) {
    auto t = std::make_shared<GuestGamePlayerData>();
    t->name = name;
    t->index = index;
    t->score = score;
    t->milsec = milsec;
    return t;
}

GuestGamePlayerDatas Teams(int n) {
    GuestGamePlayerDatas out;
    for (int i = 0; i < n; ++i) out.push_back(MakeTeam("T" + std::to_string(i), i));
    return out;
}

GuestGameAnswerDatas Deck(int n) {
    GuestGameAnswerDatas out;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_shared<GuestGameAnswerData>();
        c->score = 1;
        c->quesion = "w" + std::to_string(i);
        out.push_back(c);
    }
    return out;
}

// Replaces the clock, the preferences and the random avatar of the two singletons, so results
// depend only on what a test sets. Tests that need the real clock or store use plain TEST instead
// of this fixture.
class PartyModelTest : public ::testing::Test {
protected:
    PartyModelTest() {
        // Has to come first: the hooks below are set on the instances made after the reset, and a
        // later reset would drop them.
        SingletonRegistry::ResetForTests();
        GuestGameMgr& mgr = GuestGameMgr::inst();
        // Time stands still until a test changes nowMs.
        mgr.now = [this] { return nowMs; };
        // The reader gives an empty string for a key not stored, so an absent roster and an empty
        // one look the same to the manager. The writer reports success.
        mgr.prefs = {[this](std::string_view k) {
                         auto it = store.find(std::string(k));
                         return it == store.end() ? std::string() : it->second;
                     },
                     [this](std::string_view k, std::string_view v) {
                         store[std::string(k)] = std::string(v);
                         return true;
                     }};
        SetPlayerDatasNoSex::inst().randomHead = [] { return std::string("head3_2"); };
    }
    // The hooks hold a pointer to this fixture, so the singletons are reset here, before nowMs and
    // store are destroyed.
    ~PartyModelTest() override { SingletonRegistry::ResetForTests(); }

    // Every team handed out, with its round, until round 2.
    std::vector<std::pair<Team, int>> PlayAll(bool random) {
        std::vector<std::pair<Team, int>> turns;
        SetPlayerDatasNoSex& s = SetPlayerDatasNoSex::inst();
        // The callback writes to a local list, so it is cleared again before the function returns.
        s.OnNextPlayer = [&](const Team& t, int round) { turns.emplace_back(t, round); };
        // The loop below reads the last turn at once, so Start itself has to report the first
        // team.
        s.Start(random);
        while (turns.back().second == 1) s.SetNextPlayer();
        s.OnNextPlayer = nullptr;
        return turns;
    }

    std::int64_t nowMs = 1'000'000;
    std::map<std::string, std::string> store;
};

TEST_F(PartyModelTest, OrderedTurnsGoThroughTheRosterThenReportRoundTwo) {
    SetPlayerDatasNoSex& s = SetPlayerDatasNoSex::inst();
    s.SetPlayers(Teams(3), "YouDoIGuest");
    const auto turns = PlayAll(false);
    // Three teams give three calls in round 1 and a fourth that only announces round 2; that last
    // entry is the one that ends PlayAll.
    ASSERT_EQ(turns.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(turns[i].first, s.datas[i]);
        EXPECT_EQ(turns[i].second, 1);
    }
    EXPECT_EQ(turns[3].second, 2);
}

TEST_F(PartyModelTest, RandomOrderShufflesACopyOfTheSameRecords) {
    SetPlayerDatasNoSex& s = SetPlayerDatasNoSex::inst();
    s.SetPlayers(Teams(5), "YouDoIGuest");
    // Copies the pointers, so the later comparison shows both that the order held and that the
    // records are the same objects.
    const GuestGamePlayerDatas before = s.datas;
    // The seed is set before Start, which makes the shuffle repeatable. Without it the original
    // order could come up by chance and fail the test.
    engine::Random::InitState(7);
    const auto turns = PlayAll(true);
    std::vector<Team> played;
    // Takes the five turns of round 1 and leaves out the sixth entry, which reports round 2.
    for (int i = 0; i < 5; ++i) played.push_back(turns[i].first);
    EXPECT_NE(played, std::vector<Team>(before.begin(), before.end())) << "seed 7 should change the order";
    EXPECT_TRUE(std::is_permutation(played.begin(), played.end(), before.begin()));
    EXPECT_EQ(s.datas, before);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.datas[i]->index, i);
    // Saves after a shuffled game, to show that the stored list follows the roster and not the
    // playing order.
    s.SavePlayer();
    const auto saved = GuestGamePlayerDataList::Parse(store["YouDoIGuest"]);
    ASSERT_TRUE(saved);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(saved->list[i]->name, "T" + std::to_string(i));
}

TEST_F(PartyModelTest, StartNamesUnnamedTeamsAfterTheirPlace) {
    SetPlayerDatasNoSex& s = SetPlayerDatasNoSex::inst();
    GuestGamePlayerDatas teams = {MakeTeam("", 0), MakeTeam("Owls", 1), MakeTeam("", 2)};
    s.SetPlayers(teams, "YouDoIGuest");
    PlayAll(false);
    // The names appear in the test's own records because the roster shares them. The number is the
    // place plus one and counts named teams too, so the third team is Player3 and not Player2.
    EXPECT_EQ(teams[0]->name, "Player1");
    EXPECT_EQ(teams[1]->name, "Owls");
    EXPECT_EQ(teams[2]->name, "Player3");
}

TEST_F(PartyModelTest, RankingSortsByScoreThenTimeWithDenseSharedRanks) {
    struct Case {
        std::vector<std::pair<int, long long>> teams;  // score, milsec
        std::vector<int> ranks;                       // by roster place
        int first;                                    // roster place ranked first
    };
    // Scores 5, 5, 3, 3, 1 rank 1, 1, 2, 2, 3: the rank after a tie goes up by one, not by the
    // size of the tie. In the second case 62000 and 50000 share rank 1, yet the quicker team is
    // listed first. In the third the times are equal and the score decides.
    const Case cases[] = {
        {{{5, 0}, {5, 0}, {3, 0}, {3, 0}, {1, 0}}, {1, 1, 2, 2, 3}, 0},
        {{{4, 62000}, {4, 50000}, {2, 1000}}, {1, 1, 2}, 1},
        {{{0, 30000}, {7, 30000}}, {2, 1}, 1},
    };
    SetPlayerDatasNoSex& s = SetPlayerDatasNoSex::inst();
    for (const Case& c : cases) {
        GuestGamePlayerDatas teams;
        for (std::size_t i = 0; i < c.teams.size(); ++i)
            teams.push_back(MakeTeam("T", static_cast<int>(i), c.teams[i].first, c.teams[i].second));
        s.SetPlayers(teams, "k");
        s.FreshRank();
        for (std::size_t i = 0; i < teams.size(); ++i) EXPECT_EQ(teams[i]->rank, c.ranks[i]) << "team " << i;
        EXPECT_EQ(s.datasRank.front(), teams[static_cast<std::size_t>(c.first)]);
        EXPECT_EQ(s.datas, teams) << "the roster keeps its order";
    }
    // An empty roster must be accepted, and it must also clear the ranking left by the last case.
    s.SetPlayers({}, "k");
    s.FreshRank();
    EXPECT_TRUE(s.datasRank.empty());
}

TEST_F(PartyModelTest, RosterEditsRenumberAndNeverRemoveTheLastTeam) {
    SetPlayerDatasNoSex& s = SetPlayerDatasNoSex::inst();
    s.SetPlayers(Teams(2), "k");
    s.AddPlayer();
    ASSERT_EQ(s.datas.size(), 3u);
    EXPECT_EQ(s.datas[2]->index, 2);
    // The stored name stays empty, and ShownName makes the label from the index. That is why the
    // same team reads Player3 here and Player2 once a removal has moved it up.
    EXPECT_EQ(s.datas[2]->name, "");
    EXPECT_EQ(s.datas[2]->spName, "head3_2");
    EXPECT_FALSE(s.datas[2]->isSelect);
    EXPECT_EQ(SetPlayerDatasNoSex::ShownName(*s.datas[2]), "Player3");

    const Team second = s.datas[1];
    EXPECT_TRUE(s.RemovePlayer(s.datas[0]));
    ASSERT_EQ(s.datas.size(), 2u);
    EXPECT_EQ(s.datas[0], second);
    EXPECT_EQ(s.datas[0]->index, 0);
    EXPECT_EQ(s.datas[1]->index, 1);
    EXPECT_EQ(SetPlayerDatasNoSex::ShownName(*s.datas[1]), "Player2");

    EXPECT_TRUE(s.RemovePlayer(s.datas[1]));
    const Team last = s.datas[0];
    // A refusal returns false and leaves the roster as it was.
    EXPECT_FALSE(s.RemovePlayer(last));
    ASSERT_EQ(s.datas.size(), 1u);
    EXPECT_EQ(s.datas[0], last);
}

TEST_F(PartyModelTest, EveryGameDealsTheWholeDeckAndLeavesTheLaunchersListAlone) {
    GuestGameMgr& mgr = GuestGameMgr::inst();
    const GuestGameAnswerDatas deck = Deck(12);
    // Copies the pointers in order, so a shuffle or removal done on the caller's list would show
    // in the comparison after both games.
    const GuestGameAnswerDatas snapshot = deck;
    engine::Random::InitState(3);
    for (int game = 0; game < 2; ++game) {
        mgr.SetQuesions(deck);
        // Two turns a game; the second game starts while the last turn's cards are still used.
        for (int turn = 0; turn < 2; ++turn) {
            // Puts the used cards back for the new turn. Without it the second turn would find the
            // deck empty and deal 0 instead of 12.
            mgr.ResetQuesions();
            int dealt = 0;
            while (mgr.GetQuesion()) ++dealt;
            EXPECT_EQ(dealt, 12) << "game " << game << " turn " << turn;
        }
    }
    EXPECT_EQ(deck, snapshot);
    int reported = 0;
    bool none = false;
    // Set only after the two games, so their 48 cards are not counted. An empty deck still
    // reports, once and with a null card, so a listener must accept null.
    mgr.OnGetNewQuesion = [&](const GuestGameMgr::Card& c) {
        ++reported;
        none = !c;
    };
    mgr.SetQuesions({});
    EXPECT_EQ(mgr.GetQuesion(), nullptr);
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(none);
}

TEST_F(PartyModelTest, TimeUsedIsTheTurnsElapsedTimeCappedAtItsLength) {
    GuestGameMgr& mgr = GuestGameMgr::inst();
    mgr.StartCalTime(60);
    nowMs += 20'000;
    EXPECT_EQ(mgr.GetCurUseMilSec(), 20'000);
    EXPECT_EQ(mgr.GetCutdownMilSec(), 40'000);
    // The window sees the end on its next 0.5 s tick, which may be past the end.
    nowMs += 40'400;
    EXPECT_LT(mgr.GetCutdownMilSec(), 0);
    EXPECT_EQ(mgr.GetCurUseMilSec(), 60'000);
}

// Works without the fixture, so the manager keeps its own clock. If a turn followed the device
// clock, an hour forward would end it and a step back would push the time left above 60,000. The 5
// s of slack covers the time the test itself takes.
TEST(PartyClockTest, ADeviceClockChangeNeitherEndsNorStretchesATurn) {
    SingletonRegistry::ResetForTests();
    GuestGameMgr& mgr = GuestGameMgr::inst();
    mgr.StartCalTime(60);
    for (auto shift : {std::chrono::hours(1), std::chrono::hours(-2)}) {
        engine::WallClock::Advance(shift);
        EXPECT_GT(mgr.GetCutdownMilSec(), 55'000);
        EXPECT_LE(mgr.GetCutdownMilSec(), 60'000);
        EXPECT_LT(mgr.GetCurUseMilSec(), 5'000);
    }
    // The shift applies to the whole process, so it is undone for the tests that follow.
    engine::WallClock::Reset();
    SingletonRegistry::ResetForTests();
}

TEST_F(PartyModelTest, RosterJsonHasTheSeatKeysThenTheTeamKeys) {
    auto red = MakeTeam("Red Team", 0);
    red->spName = "head1_1";
    red->isSelect = true;
    red->canNotSetRobot = true;
    GuestGameMgr::inst().SavePlayerSets("YouDoIGuest", {red});
    // Compared as text, so the order of the keys, their spelling and the lack of spaces are all
    // fixed. A renamed or moved key fails here.
    EXPECT_EQ(store["YouDoIGuest"],
              R"({"list":[{"name":"Red Team","isRobot":false,"spName":"head1_1","isSelect":true,"robotIdx":0,)"
              R"("canNotSetRobot":true,"mustSelect":false,"round":0,"score":0,"milsec":0,"index":0,"rank":0}]})");
}

TEST_F(PartyModelTest, AnUnreadableOrEmptyRosterGivesTheDefaultsAndMissingKeysKeepThem) {
    const GuestGamePlayerDatas defaults = {MakeTeam("Red Team", 0), MakeTeam("Green Team", 1)};
    GuestGameMgr& mgr = GuestGameMgr::inst();
    // Covers no text, text that is not JSON, an empty list, a root that is not an object and a
    // list that is not an array.
    for (const char* text : {"", "not json", "{\"list\":[]}", "[1,2]", "{\"list\":3}"}) {
        store["YouDoIGuest"] = text;
        // Compares pointers, so the caller's own default teams must come back, not copies.
        EXPECT_EQ(mgr.GetPlayerSets("YouDoIGuest", defaults), defaults) << text;
    }
    // One readable entry is enough to set the defaults aside. The score of the wrong type falls
    // back to 0, the missing spName to an empty string, and the bare 5 is dropped. The milsec
    // value is too large for 32 bits, so it shows that the field is read at full width.
    store["YouDoIGuest"] = R"({"list":[{"name":"Owls","score":"x","milsec":123456789012}, 5]})";
    const GuestGamePlayerDatas read = mgr.GetPlayerSets("YouDoIGuest", defaults);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->name, "Owls");
    EXPECT_EQ(read[0]->score, 0);
    EXPECT_EQ(read[0]->milsec, 123456789012);
    EXPECT_EQ(read[0]->spName, "");
}

TEST(PartyRosterFileTest, TheRosterRoundTripsThroughTheSqliteStore) {
    SingletonRegistry::ResetForTests();
    engine::testing::TempDir dir;
    const auto file = dir.path() / "prefs.db";
    auto team = MakeTeam("Owls", 2, 4, 50'000);
    team->spName = "head2_1";
    team->rank = 1;
    ASSERT_TRUE(engine::Prefs::Open(file));
    ASSERT_TRUE(GuestGameMgr::inst().SavePlayerSets("YouDoIGuest", {MakeTeam("A", 0), MakeTeam("B", 1), team}));
    engine::Prefs::Close();
    // Closing the store and dropping the singletons means the second read can only come from the
    // file.
    SingletonRegistry::ResetForTests();
    ASSERT_TRUE(engine::Prefs::Open(file));
    const GuestGamePlayerDatas read = GuestGameMgr::inst().GetPlayerSets("YouDoIGuest", {});
    // Closed before the checks, because a failed ASSERT returns at once and would leave the store
    // open for later tests.
    engine::Prefs::Close();
    ASSERT_EQ(read.size(), 3u);
    const GuestGamePlayerDataList written{{MakeTeam("A", 0), MakeTeam("B", 1), team}};
    // The teams read back are new objects, so the rosters are compared by their JSON and not by
    // pointer.
    EXPECT_EQ(GuestGamePlayerDataList{read}.ToJson(), written.ToJson());
    SingletonRegistry::ResetForTests();
}

}  // namespace
