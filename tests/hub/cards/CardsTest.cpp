// The picture cards and list items of the picture games: the wrong-card shake, flips and highlights, the
// group reveal, the matching cards and slots, the drag-line pictures and the avatar rows.

#include <gtest/gtest.h>

#include "core/assets/SpriteDataMgr.h"
#include "core/assets/SpriteGroupMgr.h"
#include "engine/gui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/LogCapture.h"
#include "hub/cards/IconSelectListItem.h"
#include "hub/cards/ImgItem.h"
#include "hub/cards/ImgItemHost.h"
#include "hub/cards/ListItemErrorAni.h"
#include "hub/cards/MatchDropListItem.h"
#include "hub/cards/MatchListItem.h"
#include "hub/cards/PicListItem.h"
#include "hub/cards/TwGroups.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "tests/hub/HubFixture.h"
#include "ui/drag/ZinDragComponent.h"
#include "ui/drag/ZinDropComponent.h"
#include "ui/lists/ListView.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenRot.h"
#include "ui/tween/ZinTweenScale.h"

namespace {

using engine::GameObject;

// Builds the picture cards, lists, slots and drag-line pictures in code instead of loading a
// layout, then drives them through their public calls and steps the harness clock between checks.
// Card wires a PicListItem with its flip, shake, pop and face. The flip and shake tests sample the
// motion midway and at its end, so their step lengths follow the tween durations. Tests that
// compare pictures load the findOut sprites into SpriteDataMgr first, since cards and drag-line
// pictures find their sprites there by name.
class CardsTest : public HubFixture {
protected:
    // A card under parent, built inactive so its links are set before it wakes: the face `forward`, a
    // highlight, the flip tween on the card, a pop tween, the shake on a child.
    PicListItem* Card(GameObject* parent, PicListItem::SelectType type) {
        GameObject* go = Ui("card", parent);
        go->SetActive(false);
        auto* card = go->AddComponent<PicListItem>();
        card->selectType = type;
        card->tw = go->AddComponent<ZinTweenScale>();
        card->forward = Ui("forward", go);
        card->highLight = Ui("light", go);
        GameObject* body = Ui("body", go);
        // The shake gets its own inactive spell so that tw is set before body is switched on
        // again. The card above it is still off at that point, so the parts come to life together
        // once go is activated at the end.
        body->SetActive(false);
        auto* shake = body->AddComponent<ListItemErrorAni>();
        shake->tw = body->AddComponent<ZinTweenRot>();
        body->SetActive(true);
        card->eAni = shake;
        GameObject* pop = Ui("pop", go);
        auto* popTw = pop->AddComponent<ZinTweenScale>();
        // The pop runs from nothing to full size in 0.1 s. The group reveal test depends on both
        // values: it counts a card as popped once the scale passes 0.99, and it samples every 0.2
        // s.
        popTw->from = {0, 0, 0};
        popTw->to = {1, 1, 1};
        popTw->duration = 0.1f;
        card->tw2 = popTw;
        card->BeselectedTexture = Make<AutoIconSizeComponentOG>("face", go);
        card->BeselectedTexture->img = Make<engine::Image>("img", card->BeselectedTexture->gameObject());
        go->SetActive(true);
        return card;
    }
    static float Z(ListItemErrorAni* shake) {
        // Euler angles read back as 0 to 360, so a turn to the other side has to be folded into a
        // signed value: 350 becomes -10, while 12 stays 12.
        float z = shake->tw->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

// The samples fall at 0.12 s (first swing, about 12 degrees), 0.27 s (the opposite swing, about
// -10) and 0.62 s (at rest). OnEnd must not have fired at the second sample and must have fired
// exactly once by the third.
TEST_F(CardsTest, TheShakeTurnsFourTimesThenEnds) {
    PicListItem* card = Card(nullptr, PicListItem::SelectType::Tween);
    ListItemErrorAni* shake = card->eAni.Get();
    int ends = 0;
    shake->OnEnd = [&] { ++ends; };
    shake->Play();
    harness->StepSeconds(0.12);
    EXPECT_NEAR(Z(shake), 12, 1.5f);
    harness->StepSeconds(0.15);  // 0.12 + 0.02 + 0.12, give or take a frame
    EXPECT_NEAR(Z(shake), -10, 2.5f);
    EXPECT_EQ(ends, 0);
    harness->StepSeconds(0.35);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(Z(shake), 0, 1e-3f);

    // A shake that is stopped midway snaps back to zero and switches its tween off, but it does
    // not count as ended: after another full second ends is still 1, from the first run.
    shake->Play();
    harness->StepSeconds(0.1);
    shake->Stop();
    EXPECT_NEAR(Z(shake), 0, 1e-3f);
    EXPECT_FALSE(shake->tw->enabled());
    harness->StepSeconds(1.0);
    EXPECT_EQ(ends, 1);
}

// Compares the two ways a wrong card closes. The highlight goes off as soon as the error is shown,
// while the flip card stays open through the shake and turns back only after it.
TEST_F(CardsTest, WrongCardsCloseThemselvesWhenTheirShakeEnds) {
    PicListItem* flip = Card(nullptr, PicListItem::SelectType::Tween);
    PicListItem* light = Card(nullptr, PicListItem::SelectType::ShowLight);
    // An empty deal comes first, so both cards are selected from the state OnDisplay leaves them
    // in.
    for (PicListItem* card : {flip, light}) card->OnDisplay(std::any{});
    for (PicListItem* card : {flip, light}) card->SetBeSelecte(true, {});
    harness->StepSeconds(0.5);
    EXPECT_TRUE(flip->forward->activeSelf());
    EXPECT_TRUE(light->highLight->activeSelf());
    for (PicListItem* card : {flip, light}) card->ShowAniError();
    EXPECT_FALSE(light->highLight->activeSelf());  // at once
    // isOpen still holds while the shake runs; it is the end of the shake that closes the card.
    // The 0.6 s step below has to outlast the whole shake.
    EXPECT_TRUE(flip->isOpen);
    harness->StepSeconds(0.6);
    EXPECT_FALSE(flip->isOpen);
    EXPECT_FALSE(light->isOpen);
    harness->StepSeconds(0.5);  // the closing flip
    EXPECT_FALSE(flip->forward->activeSelf());
    EXPECT_NEAR(flip->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(CardsTest, AFlipFoldsTheCardSwitchesItsFaceAndUnfoldsIt) {
    PicListItem* card = Card(nullptr, PicListItem::SelectType::Tween);
    card->SetBeSelecte(true, {});
    // isOpen changes with the call, but the face waits for the fold. Code that needs the logical
    // state can read isOpen at once; forward lags by half a flip.
    EXPECT_TRUE(card->isOpen);
    EXPECT_FALSE(card->forward->activeSelf());
    harness->StepSeconds(0.1);
    EXPECT_NEAR(card->transform()->localScale().x, 0.5f, 0.1f);
    harness->StepSeconds(0.12);
    EXPECT_TRUE(card->forward->activeSelf());
    harness->StepSeconds(0.3);
    EXPECT_NEAR(card->transform()->localScale().x, 1.0f, 1e-3f);

    // "-1" hides the face without a flip.
    card->SetBeSelecte(false, std::string("-1"));
    EXPECT_FALSE(card->forward->activeSelf());
    EXPECT_FALSE(card->tw->isPlaying());

    // A new deal between the two halves leaves the card unfolded and closed.
    card->SetBeSelecte(true, {});
    // 0.21 s lands just past the fold, when the card is almost flat. Dealing must cancel the
    // unfolding and restore the scale itself, otherwise the card would stay thin or reopen later.
    harness->StepSeconds(0.21);
    card->OnDisplay(std::any{});
    harness->StepSeconds(0.5);
    EXPECT_NEAR(card->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(card->isOpen);
    EXPECT_FALSE(card->forward->activeSelf());
    // A hidden card does not flip.
    card->hideSelf();
    card->SetBeSelecte(true, {});
    card->showSelf();
    EXPECT_FALSE(card->forward->activeSelf());
}

// A card without a group manager shows the sprite named by path. With one, it looks up the place
// of path within its group and shows whatever the working copy holds at that place.
TEST_F(CardsTest, ADealtCardShowsItsPictureThroughTheGroupSubstitution) {
    SpriteDataMgr::inst().Reset("findOut/findOut_sprites");
    PicListItem* card = Card(nullptr, PicListItem::SelectType::Tween);
    auto pd = std::make_shared<PicData>();
    pd->path = "cat";
    pd->group = "animal";
    card->OnDisplay(pd);
    EXPECT_EQ(card->pd, pd);
    EXPECT_EQ(card->BeselectedTexture->GetSprite(), SpriteDataMgr::inst().GetSprite("cat"));
    // The game's substitution swaps the picture for the one at the same place of the group.
    auto groups = std::make_shared<SpriteGroupMgr>();
    groups->Init("spriteGroup_data");
    // The copy is taken in loaded order, so "cat" sits at place 0. Writing "dog" there makes a
    // card whose path is "cat" show the dog, while its PicData stays as it was.
    groups->ResetCopy(false);
    auto& copy = *groups->GetGroup("animal");  // "cat", "dog", ... as loaded
    copy[0] = "dog";
    copy[1] = "cat";
    card->spGroupMgr = groups;
    // The substitution is applied while dealing, so the card has to be dealt again after the
    // manager is set.
    card->OnDisplay(pd);
    EXPECT_EQ(card->BeselectedTexture->GetSprite(), SpriteDataMgr::inst().GetSprite("dog"));
}

TEST_F(CardsTest, TheGroupRevealPopsTheCardsOneByOneInRandomOrder) {
    GameObject* listGo = Ui("list");
    // The list is kept inactive until itemSources is set, for the same reason as the cards: it
    // must not wake without its template.
    listGo->SetActive(false);
    auto* list = listGo->AddComponent<ListView>();
    PicListItem* source = Card(listGo, PicListItem::SelectType::Tween);
    list->itemSources = source;
    listGo->SetActive(true);
    list->SetData(std::vector<int>{1, 2, 3, 4});
    auto* reveal = Make<TwGroups>("reveal");
    reveal->ResetTws(list);
    ASSERT_EQ(reveal->tws.size(), 4u);
    auto popped = [&] {
        int n = 0;
        // Counts by the scale of the object each reveal tween sits on, so a card that is still
        // growing is not counted.
        for (const auto& tw : reveal->tws) n += tw->transform()->localScale().x > 0.99f ? 1 : 0;
        return n;
    };
    reveal->Excute();
    // Starting the reveal hides the whole group at once, before the first turn comes.
    EXPECT_EQ(popped(), 0);
    std::vector<int> counts;
    // Turns come about 0.2 s apart. The first card starts at about 0.2 s and is full by 0.3 s, so
    // the sample at 0.2 s finds none and the one at 0.4 s finds one; the fourth is counted at 1.0
    // s.
    for (int i = 0; i < 5; ++i) {
        harness->StepSeconds(0.2);
        counts.push_back(popped());
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4}));  // each pops in 0.1 s after its turn
    // The order itself is random, so a sorted copy is compared instead: it shows that each index
    // is drawn once and none is left out.
    std::vector<int> order = reveal->nums;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));

    // With no delay between turns the cards pop together, so a single 0.1 s pop fits into the 0.15
    // s step.
    reveal->cd = 0;
    reveal->Excute();
    harness->StepSeconds(0.15);
    EXPECT_EQ(popped(), 4);
}

class MatchTest : public CardsTest {
protected:
    // This overload hides the Card of the base fixture, so within MatchTest a plain Card call
    // always builds a matching card. Init comes after activation and gives the card the index from
    // which its place and side follow.
    MatchListItem* Card(int index) {
        GameObject* go = Ui("card" + std::to_string(index));
        go->SetActive(false);
        auto* card = go->AddComponent<MatchListItem>();
        card->dragger = go->AddComponent<ZinDragComponent>();
        card->tw = go->AddComponent<ZinTweenPos>();
        card->tw->duration = 0.2f;
        card->leftGo = Ui("left", go);
        card->rightGo = Ui("right", go);
        go->SetActive(true);
        card->Init(index);
        return card;
    }
    // Cards and slots with the same index share a place. The dropper is linked before Init so that
    // the slot is complete when it gets its index.
    MatchDropListItem* Slot(int index) {
        GameObject* go = Ui("slot" + std::to_string(index));
        auto* slot = go->AddComponent<MatchDropListItem>();
        slot->dropper = go->AddComponent<ZinDropComponent>();
        slot->Init(index);
        return slot;
    }
};

// GetPos is static and shared by cards and slots. The first card needs it unset, so that part has
// to come before the assignment below.
TEST_F(MatchTest, CardsAndSlotsStandAtTheSharedPlacesByParity) {
    engine::testing::LogCapture log;
    MatchListItem* early = Card(0);
    // An arbitrary place that shows SetData leaves the card where it was when no position function
    // exists, apart from logging the error.
    early->transform()->SetLocalPosition({7, 7, 0});
    early->SetData(std::any{});
    EXPECT_TRUE(log.HasError("GetPos is not set"));
    EXPECT_EQ(early->transform()->localPosition(), (engine::Vector3{7, 7, 0}));

    // Even indices stand left and odd ones right, going down by 120: index 3 gives (300, -360, 0).
    // The same parity picks the fill group and which of leftGo and rightGo is shown.
    MatchListItem::GetPos = [](int i) { return engine::Vector3{i % 2 == 0 ? -300.0f : 300.0f, -120.0f * i, 0}; };
    for (int i : {0, 1, 2, 3}) {
        MatchListItem* card = Card(i);
        card->SetData(std::any{});
        MatchDropListItem* slot = Slot(i);
        slot->SetData(std::any{});
        EXPECT_EQ(card->transform()->localPosition(), MatchListItem::GetPos(i));
        EXPECT_EQ(slot->transform()->localPosition(), MatchListItem::GetPos(i));
        EXPECT_EQ(card->dragger->FillGroup, i % 2);
        EXPECT_EQ(slot->dropper->FillGroup, i % 2);
        EXPECT_EQ(card->rightGo->activeSelf(), i % 2 == 1);
        EXPECT_EQ(card->leftGo->activeSelf(), i % 2 == 0);
    }
}

// Five calls give four reports. Filling with the card already held reports "none" as the one that
// left, and SetDefaultDragger changes the held card silently, which is why the last fill names
// card0 as leaving.
TEST_F(MatchTest, ASlotReportsTheCardItHeldAndTheOneThatArrived) {
    MatchListItem::GetPos = [](int i) { return engine::Vector3{0, -100.0f * i, 0}; };
    MatchDropListItem* slot = Slot(0);
    slot->SetData(std::any{});
    MatchListItem* a = Card(0);
    MatchListItem* b = Card(2);
    std::vector<std::string> fills;
    slot->OnFillSuccess = [&](ZinDragComponent* left, ZinDragComponent* arrived) {
        // The card that left may be null, as on the first fill, so the name is guarded.
        auto name = [](ZinDragComponent* d) { return d ? d->gameObject()->name() : std::string("none"); };
        fills.push_back(name(left) + ">" + name(arrived));
    };
    slot->dropper->BeFill(a->dragger.Get());
    slot->dropper->BeFill(b->dragger.Get());
    slot->dropper->BeFill(b->dragger.Get());
    slot->SetDefaultDragger(a->dragger.Get());
    slot->dropper->BeFill(b->dragger.Get());
    EXPECT_EQ(fills, (std::vector<std::string>{"none>card0", "card0>card2", "none>card2", "card0>card2"}));
    EXPECT_EQ(slot->dragger.Get(), b->dragger.Get());
}

TEST_F(MatchTest, ACardDroppedNowhereGlidesBack) {
    MatchListItem::GetPos = [](int i) { return engine::Vector3{100.0f * i, 0, 0}; };
    MatchListItem* card = Card(1);
    std::vector<std::string> seen;
    card->OnFillFail = [&](ZinTweenBase*) { seen.push_back("fail"); };
    card->OnFillFailEnd = [&](ZinTweenBase*) { seen.push_back("back"); };
    card->SetData(std::any{});
    // The dragger carries the card as a Ref. Whoever casts the std::any back has to use exactly
    // this type, because any_cast does not convert.
    EXPECT_EQ(card->dragger->data.type(), typeid(engine::Ref<MatchListItem>));
    card->transform()->SetLocalPosition({400, 250, 0});
    card->dragger->OnDragEndEvent.Invoke({0, 0}, true);  // taken: stays
    EXPECT_TRUE(seen.empty());
    // Not taken: OnFillFail fires within the call, and OnFillFailEnd follows when the 0.2 s glide
    // is over. The card then stands exactly at GetPos(1), which is (100, 0, 0).
    card->dragger->OnDragEndEvent.Invoke({0, 0}, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"fail"}));
    harness->StepSeconds(0.3);
    EXPECT_EQ(seen, (std::vector<std::string>{"fail", "back"}));
    EXPECT_EQ(card->transform()->localPosition(), (engine::Vector3{100, 0, 0}));
}

TEST_F(CardsTest, DragLinePicturesStandOnTheirSideOfTheirGame) {
    SpriteDataMgr::inst().Reset("findOut/findOut_sprites");
    auto* host = Make<ImgItemHost>("game");
    for (int i = 0; i < 2; ++i) {
        GameObject* drag = Ui("drag" + std::to_string(i), host->gameObject());
        drag->transform()->SetLocalPosition({-300, 100.0f * i, 0});
        host->dragPlaceholders.emplace_back(drag->transform());
        GameObject* drop = Ui("drop" + std::to_string(i), host->gameObject());
        drop->transform()->SetLocalPosition({300, 100.0f * i, 0});
        host->dropPlaceholders.emplace_back(drop->transform());
    }
    struct Case {
        bool isDrag, isLR;
        float x;
    };
    // The side depends on whether isDrag and isLR agree: equal flags take the drag placeholders at
    // -300, differing flags the drop ones at 300. Init(1) selects the second placeholder, hence
    // the height of 100.
    for (Case c : {Case{true, true, -300}, Case{false, false, -300}, Case{true, false, 300}, Case{false, true, 300}}) {
        auto* item = Make<ImgItem>("pic");
        item->icon = Make<engine::Image>("icon", item->gameObject());
        item->game = host;
        item->isDrag = c.isDrag;
        item->isLR = c.isLR;
        item->Init(1);
        item->SetData(std::string("cat"));
        // The picture is not a child of the host, so its world position is brought into the host's
        // space before comparing.
        const engine::Vector3 local = host->transform()->InverseTransformPoint(item->transform()->position());
        EXPECT_NEAR(local.x, c.x, 1e-3f) << c.isDrag << c.isLR;
        EXPECT_NEAR(local.y, 100, 1e-3f);
        EXPECT_EQ(item->icon->sprite(), SpriteDataMgr::inst().GetSprite("cat"));
    }
    auto* suffixed = Make<ImgItem>("pic");
    suffixed->icon = Make<engine::Image>("icon", suffixed->gameObject());
    suffixed->game = host;
    // The suffix is added to the name before the lookup, so "dragon" asks for "dragon_face".
    suffixed->extendsPath = "_face";
    suffixed->SetData(std::string("dragon"));
    EXPECT_EQ(suffixed->icon->sprite(), SpriteDataMgr::inst().GetSprite("dragon_face"));

    engine::testing::LogCapture log;
    // Without a game there are no placeholders to stand on; SetData reports this in the log.
    auto* orphan = Make<ImgItem>("orphan");
    orphan->SetData(std::string("cat"));
    EXPECT_TRUE(log.HasError("has no game"));
}

TEST_F(CardsTest, AvatarRowsShowSpritesAndTheirMarker) {
    auto* row = Make<IconSelectListItem>("row");
    row->icon = Make<AutoIconSizeComponentOG>("icon", row->gameObject());
    row->icon->img = Make<engine::Image>("img", row->icon->gameObject());
    row->selected = Ui("selected", row->gameObject());
    auto sprite = engine::Sprite::Create(engine::Texture::Create(64, 64));
    row->SetData(sprite);
    EXPECT_EQ(row->icon->img->sprite(), sprite);
    // Data of another type clears the icon instead of leaving the previous sprite, so a reused row
    // cannot show an old avatar.
    row->SetData(std::string("not a sprite"));
    EXPECT_FALSE(row->icon->img->sprite());
    row->SetSelected(false);
    EXPECT_FALSE(row->selected->activeSelf());
    row->SetSelected(true);
    EXPECT_TRUE(row->selected->activeSelf());
}

}  // namespace
