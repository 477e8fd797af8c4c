// The unlock questions of games, levels and word groups on the real tables and message boxes: each kind
// paid, short of diamonds (then the shop offer), by video and declined, in English and Chinese.

#include <gtest/gtest.h>

#include <functional>

#include "core/economy/MoneyManager.h"
#include "core/language/LanguageManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "hub/levels/CommonLvlData.h"
#include "tests/hub/HubFixture.h"
#include "ui/lists/ZinListItem.h"

namespace {

using Type = OtherGameType;

// Fixture for the three unlock questions. The bus recorder catches the unlock events, and the slot
// recorder stands in for the shop, the ads and the word groups, so a test can read back what a
// confirmed question asked for.
class UnlockDialogTest : public HubFixture {
protected:
    UnlockDialogTest() {
        StartUi();
        StartCatalogue();
        bus.Listen(OtherGameMgr::UNLOCKGame);
        bus.Listen(OtherGameMgr::UNLOCKLvl);
        // The three groups cover the three ways a word group can open: 7 costs 15 of item 20001, 8
        // has item -1 and asks for a video, and 9 has price 0 and needs no question.
        slots.groups[7] = Group(7, 20001, 15);
        slots.groups[8] = Group(8, -1, 1);
        slots.groups[9] = Group(9, 20001, 0);
    }
    static std::shared_ptr<EnglishWordsGroup> Group(int id, int item, int value) {
        auto g = std::make_shared<EnglishWordsGroup>();
        g->id = id;
        g->unlock_item = item;
        g->unlock_value = value;
        return g;
    }

public:
    // A level row item as the level window hands it over.
    ZinListItem* LevelItem(bool locked, CommonLvlData::UnlockType type, int item, int price) {
        // The row carries the lock, the unlock type and the price. The click logic reads them
        // through the list item, so the row has to be set on a live component. The method is
        // public because the case lambdas call it from outside the class.
        auto row = std::make_shared<CommonLvlData>();
        row->isLock = locked;
        row->unlockType = type;
        row->itemId = item;
        row->itemNums = price;
        auto* go = engine::GameObject::Create("row");
        auto* it = go->AddComponent<ZinListItem>();
        it->SetData(row);
        return it;
    }

protected:
    // Writes the balance straight into the money table, so each case starts from an exact amount
    // whatever the one before it spent.
    static void Hold(int diamonds) { MoneyManager::inst().moneys[MoneyManager::Money1] = diamonds; }
    static int Diamonds() { return MoneyManager::inst().GetMoney(MoneyManager::Money1); }

    SlotRecorder slots;
    BusRecorder bus;
};

enum class Answer { Yes, No };

struct Case {
    const char* name;
    LanguageType language;
    int held;
    // Opens the question. It takes the fixture because a level case has to build its row item when
    // the case runs, not when the table is built.
    std::function<void(UnlockDialogTest&)> open;
    const char* question;
    Answer answer;
    // Diamonds after the answer; equal to held unless the price was paid.
    int left;
    const char* key;    // stored as 1 afterwards, or null
    const char* event;  // raised, or null
    const char* slot;   // recorded slot call, or null
    const char* offer;  // the second box, or null; confirmed
    const char* shop;   // the shop slot call after the offer
    const char* analytics;
};

TEST_F(UnlockDialogTest, EachKindPaysAsksTheShopRequestsAVideoOrDoesNothing) {
    auto game = [](Type t) {
        return [t](UnlockDialogTest&) {
            OtherGameWrap::ClickGameItemCommonUnlockLogic(OtherGameMgr::inst().GetGame(t), t);
        };
    };
    // Captures by value, since the returned function outlives this call's parameters. The empty
    // action is what an already open level would run; these levels are locked, so it is not
    // needed.
    auto level = [](Type t, int lvl, CommonLvlData::UnlockType kind, int item, int price) {
        return [=](UnlockDialogTest& test) {
            OtherGameWrap::ClickLvlItemCommonLogic(test.LevelItem(true, kind, item, price), {}, t, lvl);
        };
    };
    auto word = [](int id) {
        return [id](UnlockDialogTest&) { OtherGameWrap::ClickWordGroupItemCommonLogic(id, {}); };
    };
    using U = CommonLvlData::UnlockType;
    // Paid cases subtract the price: 40 - 30 = 10 for the game, 25 - 20 = 5 for the level and 20 -
    // 15 = 5 for the word group. The short level holds 19 against a price of 20, one below the
    // limit, and must keep all 19.
    const Case cases[] = {
        {"game paid", LanguageType::EN, 40, game(Type::Weight), "Spend [Diamond] x30 to unlock this game?", Answer::Yes,
         10, "OG_Weight", "OtherGame_UNLOCK_GAME 6", nullptr, nullptr, nullptr, "USE_DIAMOND_UNLOCK_GAME"},
        {"game short", LanguageType::CN, 10, game(Type::Weight), "是否花费[钻石]x30解锁该游戏？", Answer::Yes, 10,
         nullptr, nullptr, nullptr, "[钻石]不足，是否前往商店购买？", "ShopWindow::ShowAndSetData - SHOP_UNLOCK_GAME",
         "USE_DIAMOND_UNLOCK_GAME"},
        {"game video", LanguageType::EN, 0, game(Type::Sort), "Watch a video ad to unlock this game?", Answer::Yes, 0,
         nullptr, nullptr, "ShowVideoWhenUnFillReload 6 ADS_UNLOCK_GAME", nullptr, nullptr, nullptr},
        {"game declined", LanguageType::EN, 40, game(Type::Weight), "Spend [Diamond] x30 to unlock this game?",
         Answer::No, 40, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"level paid", LanguageType::EN, 25, level(Type::FindSame, 1, U::Item, 20001, 20),
         "Spend [Diamond] x20 to unlock this level?", Answer::Yes, 5, "FindSame-1", "OtherGame_UNLOCKLvl 3", nullptr,
         nullptr, nullptr, "USE_DIAMOND_UNLOCK_LVL"},
        {"level short", LanguageType::CN, 19, level(Type::FindSame, 1, U::Item, 20001, 20),
         "是否花费[钻石]x20解锁该难度？", Answer::Yes, 19, nullptr, nullptr, nullptr, "[钻石]不足，是否前往商店购买？",
         "ShopWindow::ShowAndSetData - SHOP_UNLOCK_LVL", "USE_DIAMOND_UNLOCK_LVL"},
        {"level video", LanguageType::CN, 0, level(Type::FindSame, 2, U::AD, -1, 1), "是否观看广告视频解锁该难度？",
         Answer::Yes, 0, nullptr, nullptr, "ShowVideoWhenUnFillReload 5 ADS_UNLOCK_LVL", nullptr, nullptr, nullptr},
        {"level declined", LanguageType::EN, 0, level(Type::FindSame, 2, U::AD, -1, 1),
         "Watch a video ad to unlock this level?", Answer::No, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"word paid", LanguageType::EN, 20, word(7), "Spend [Diamond] x15 to unlock this word group?", Answer::Yes, 5,
         nullptr, nullptr, "UnlockGroupForce 7", nullptr, nullptr, "USE_DIAMOND_UNLOCK_WORD"},
        {"word short", LanguageType::EN, 3, word(7), "Spend [Diamond] x15 to unlock this word group?", Answer::Yes, 3,
         nullptr, nullptr, nullptr, "Not enough [Diamond]. Go to the shop to get more?",
         "ShopWindow::ShowAndSetData hide SHOP_UNLOCK_WORD", "USE_DIAMOND_UNLOCK_WORD"},
        {"word video", LanguageType::CN, 0, word(8), "是否观看广告视频解锁该组单词？", Answer::Yes, 0, nullptr, nullptr,
         "ShowVideoWhenUnFillReload 9 ADS_UNLOCK_WORD", nullptr, nullptr, nullptr},
        {"word declined", LanguageType::CN, 20, word(7), "是否花费[钻石]x15解锁该组单词？", Answer::No, 20, nullptr,
         nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so whatever an earlier one stored has to go first. Without
        // this, the key saved by "game paid" would still read 1 in "game short", and a group left
        // in unlockedGroups would open without a question.
        engine::Prefs::DeleteKey("OG_Weight");
        engine::Prefs::DeleteKey("FindSame-1");
        slots.unlockedGroups.clear();
        AnalyticsMgr::inst().waittingSend.clear();
        slots.Take();
        bus.Take();
        LanguageManager::inst().SetLanguageType(c.language);
        Hold(c.held);

        // One box must be open before the answer: the question itself, with the shop offer coming
        // only after a confirmed payment falls short.
        c.open(*this);
        EXPECT_EQ(OpenBoxes(), 1);
        EXPECT_EQ(TopBoxText(), c.question);
        AnswerBox(c.answer == Answer::Yes);

        EXPECT_EQ(Diamonds(), c.left);
        // Both keys are read in every case, so an unlock saved under the wrong key shows up too:
        // "level paid" needs FindSame-1 at 1 and OG_Weight still at 0.
        for (const char* key : {"OG_Weight", "FindSame-1"}) {
            // The null check comes first because a string_view must not be built from a null
            // pointer; the view then compares the text rather than the addresses.
            const bool stored = c.key && std::string_view(c.key) == key;
            EXPECT_EQ(engine::Prefs::GetInt(key, 0), stored ? 1 : 0) << key;
        }
        EXPECT_EQ(bus.Take(), c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        std::vector<std::string> expectedSlots;
        if (c.slot) expectedSlots.push_back(c.slot);
        EXPECT_EQ(slots.Take(), expectedSlots);
        // The diamond entry is expected in the short cases as well as the paid ones, so it marks a
        // confirmed diamond question and not a finished payment. Video and declined cases send
        // nothing.
        EXPECT_EQ(Analytics(), c.analytics ? std::vector<std::string>{c.analytics} : std::vector<std::string>{});
        // The offer replaces the question as the top box. The shop call is read only after the
        // offer is confirmed; the slot check above has already shown that nothing opened the shop
        // earlier.
        if (c.offer) {
            EXPECT_EQ(TopBoxText(), c.offer);
            AnswerBox(true);
            EXPECT_EQ(slots.Take(), (std::vector<std::string>{c.shop}));
        }
        EXPECT_EQ(OpenBoxes(), 0);
    }
    // The word group's shop closes with the banner back.
    ASSERT_TRUE(slots.shopHide);
    // The action was recorded by "word short", the one case whose shop call carries a hide action.
    // The game and level offers pass none, shown as "-" in their slot text.
    slots.shopHide();
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowBanner"}));
}

TEST_F(UnlockDialogTest, PendingVideosOfGamesAndLevelsStayApart) {
    // Three requests are confirmed one after another before any video is rewarded. Each kind has
    // its own cache fields, so the later game and word requests must leave the level's type and
    // number as they were.
    OtherGameWrap::ClickLvlItemCommonLogic(LevelItem(true, CommonLvlData::UnlockType::AD, -1, 1), {}, Type::Memory, 2);
    AnswerBox(true);
    OtherGameWrap::ClickGameItemCommonUnlockLogic(OtherGameMgr::inst().GetGame(Type::Sort), Type::Sort);
    AnswerBox(true);
    OtherGameWrap::ClickWordGroupItemCommonLogic(8, {});
    AnswerBox(true);
    EXPECT_EQ(OtherGameWrap::cacheAdLvlType, Type::Memory);
    EXPECT_EQ(OtherGameWrap::cacheAdLvl, 2);
    EXPECT_EQ(OtherGameWrap::cacheAdType, Type::Sort);
    EXPECT_EQ(OtherGameWrap::cacheUnlockWordGroup, 8);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowVideoWhenUnFillReload 5 ADS_UNLOCK_LVL",
                                                      "ShowVideoWhenUnFillReload 6 ADS_UNLOCK_GAME",
                                                      "ShowVideoWhenUnFillReload 9 ADS_UNLOCK_WORD"}));
    // A declined video question remembers nothing.
    OtherGameWrap::ClickGameItemCommonUnlockLogic(OtherGameMgr::inst().GetGame(Type::FlyChess), Type::FlyChess);
    AnswerBox(false);
    EXPECT_EQ(OtherGameWrap::cacheAdType, Type::Sort);
}

TEST_F(UnlockDialogTest, AQuestionPaysThePriceItWasOpenedWith) {
    Hold(40);
    auto row = OtherGameMgr::inst().GetGame(Type::Weight);
    OtherGameWrap::ClickGameItemCommonUnlockLogic(row, Type::Weight);
    const int price = row->unlock_value;
    // The row is changed while the question is open. Paying 30 of 40 leaves 10; reading the row
    // again at the answer would take 5 and leave 35.
    row->unlock_value = 5;
    AnswerBox(true);
    // Puts the table's price back before the checks, so the changed row does not reach later code
    // that reads it.
    row->unlock_value = price;
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(engine::Prefs::GetInt("OG_Weight", 0), 1);
}

TEST_F(UnlockDialogTest, OpenThingsRunTheirActionWithoutAQuestion) {
    // Counts three actions: an unlocked level, the free group 9, and group 7 once it is listed as
    // unlocked. The fourth call passes an empty action for an open level, which must be accepted
    // without adding to the count.
    int ran = 0;
    OtherGameWrap::ClickLvlItemCommonLogic(
        LevelItem(false, CommonLvlData::UnlockType::Item, 20001, 20), [&] { ++ran; }, Type::FindSame, 1);
    OtherGameWrap::ClickWordGroupItemCommonLogic(9, [&] { ++ran; });
    slots.unlockedGroups.push_back(7);
    OtherGameWrap::ClickWordGroupItemCommonLogic(7, [&] { ++ran; });
    OtherGameWrap::ClickLvlItemCommonLogic(LevelItem(false, CommonLvlData::UnlockType::AD, -1, 1), {}, Type::FindSame,
                                           2);
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(OpenBoxes(), 0);

    // Capturing has to start before the calls that log. An unknown group logs an error and a null
    // game row is ignored; neither runs an action nor opens a box.
    engine::testing::LogCapture log;
    OtherGameWrap::ClickWordGroupItemCommonLogic(99, [&] { ++ran; });
    OtherGameWrap::ClickGameItemCommonUnlockLogic(nullptr, Type::Cube);
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(OpenBoxes(), 0);
    EXPECT_TRUE(log.HasError("no English word group 99"));
    EXPECT_TRUE(slots.Take().empty());
}

TEST_F(UnlockDialogTest, WithoutPurchasesTheShopOfferOpensNoShop) {
    OtherGameWrap::HasIAP = false;
    Hold(0);
    OtherGameWrap::ClickGameItemCommonUnlockLogic(OtherGameMgr::inst().GetGame(Type::Weight), Type::Weight);
    // The first answer confirms the price and the second the shop offer that follows from holding
    // 0 diamonds. With HasIAP off, the second one makes no slot call.
    AnswerBox(true);
    AnswerBox(true);
    EXPECT_TRUE(slots.Take().empty());
    // What the shop sells is answered from the item id and does not depend on HasIAP, which is
    // still off here.
    EXPECT_TRUE(OtherGameWrap::CanBuyInShop(20001));
    EXPECT_TRUE(OtherGameWrap::CanBuyInShop(20003));
    EXPECT_FALSE(OtherGameWrap::CanBuyInShop(20002));
}

}  // namespace
