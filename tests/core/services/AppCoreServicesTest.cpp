// What the games, the adverts, the shop and the gifts rely on of these core services, entry by entry, on the
// packaged content.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetsManager.h"
#include "core/assets/AssetsManagerEx.h"
#include "core/assets/CapScreenMgr.h"
#include "core/gameplay/ColorList.h"
#include "core/gameplay/KvTransformPosition.h"
#include "core/web/NetParamsExtends.h"
#include "core/web/NetTimeMgr.h"
#include "core/audio/ShakeManager.h"
#include "core/entry/SingletonRegistry.h"
#include "core/audio/SoundManager.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/assets/SpriteDataMgr.h"
#include "core/assets/SpriteGroup.h"
#include "core/assets/SpriteGroupMgr.h"
#include "core/web/UtilsWebRequest.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/StandInRecord.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::GameObject;

// Gives each test a small 64 by 64 harness and a fresh set of singletons. The harness sits behind
// a pointer so the destructor can choose the order: it goes down first, and only then are the
// singletons reset.
class AppCoreServicesTest : public ::testing::Test {
protected:
    AppCoreServicesTest() { SingletonRegistry::ResetForTests(); }
    ~AppCoreServicesTest() override {
        harness.reset();
        SingletonRegistry::ResetForTests();
    }
    std::unique_ptr<engine::testing::Harness> harness =
        std::make_unique<engine::testing::Harness>(engine::testing::HarnessOptions{.width = 64, .height = 64});
};

// Names are given without a file ending. An unknown name answers null for pictures and for window
// objects, even when a parent is passed along, so callers have to check the result.
TEST_F(AppCoreServicesTest, AssetsManagerLoadsTheClipsAndPicturesTheGamesName) {
    auto& assets = AssetsManager::inst();
    for (const char* clip : {"se/step", "se/eat", "se/open", "se/animal/1", "se/win", "se/lose", "se/right",
                             "clockSound", "tick", "timeStart", "Game Over 55"})
        EXPECT_NE(assets.Load<engine::AudioClip>(clip, false), nullptr) << clip;
    EXPECT_NE(assets.Load<engine::Sprite>("Item/20001", false), nullptr);
    EXPECT_EQ(assets.Load<engine::Sprite>("Item/99999", false), nullptr);
    EXPECT_EQ(assets.Load<GameObject>("no/such/window", true, GameObject::Create("parent")->transform()), nullptr);
    EXPECT_EQ(assets.LoadText("languageSet", "0"), "0");
    // The fallback is an empty string, so a text that is not empty must come from the table
    // itself.
    EXPECT_FALSE(assets.LoadText("table/Item", "").empty());
}

// The optional separates a record that could not be loaded from one that was loaded; the caller
// must test it before use.
TEST_F(AppCoreServicesTest, LoadSerializableObjReadsARecordOrGivesNone) {
    auto groups =
        AssetsManagerEx::LoadSerializableObj<SpriteGroupsData>(AssetsManager::inst(), "chess/spriteGroup_data");
    ASSERT_TRUE(groups.has_value());
    EXPECT_FALSE(groups->groups.empty());
    EXPECT_FALSE(AssetsManagerEx::LoadSerializableObj<SpriteGroupsData>(AssetsManager::inst(), "nothing/here"));
}

TEST_F(AppCoreServicesTest, CatalogueGroupsAndSheetLookups) {
    auto& catalogue = SpriteDataMgr::inst();
    // Reset starts the catalogue with one list and Add puts a second one beside it.
    catalogue.Reset("findOut/findOut_sprites");
    catalogue.Add("ele/otherGame_sprites");
    auto cat = catalogue.GetSprite("cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->name(), "cat");
    // Asking again gives the same sprite object, and so does the direct load through the stored
    // path below. Code may therefore compare sprites by pointer.
    EXPECT_EQ(catalogue.GetSprite("cat"), cat);
    EXPECT_EQ(catalogue.GetSprite("no such picture"), nullptr);
    EXPECT_EQ(SpriteAtlaTool::LoadSprite(catalogue.sps["cat"].path, "cat"), cat);

    engine::testing::LogCapture log;
    // An empty path is refused with a logged error instead of a lookup.
    EXPECT_EQ(SpriteAtlaTool::LoadSprite("", "cat"), nullptr);
    EXPECT_TRUE(log.HasError("错误，找不到路径或名称"));

    auto& groups = SpriteGroupMgr::inst();
    groups.Init("spriteGroup_data", true);
    groups.ResetCopy(true, nullptr);
    // Points at the names held by the manager. They are copied before sorting further down, so the
    // group keeps its own order.
    std::vector<std::string>* animals = groups.GetGroup("animal");
    ASSERT_NE(animals, nullptr);
    // The shuffled copy is a one-to-one substitution of the group's own names.
    std::vector<std::string> mapped;
    // The shuffle can give any order, so only the sorted lists are compared. If a, b, c became c,
    // a, b, both would sort to a, b, c; a name used twice or lost would make them differ.
    for (const auto& name : *animals) mapped.push_back(groups.GetSpriteName(name, "animal"));
    std::sort(mapped.begin(), mapped.end());
    std::vector<std::string> loaded = *animals;
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(mapped, loaded);
    // Without a known group there is no substitution and the name comes back as it was.
    EXPECT_EQ(groups.GetSpriteName("cat", "no group"), "cat");
}

TEST_F(AppCoreServicesTest, CapScreenDeliversAtTheEndOfTheFrame) {
    bool delivered = false;
    std::shared_ptr<engine::Texture> shot;
    // The call only books the capture; the callback runs during the next Step. Whatever it refers
    // to must live until then, as these two locals do. The 16 by 12 area fits the 64 by 64
    // harness, and the texture has exactly the size asked for.
    CapScreenMgr::inst()->CapScreen({8, 8}, 16, 12, [&](std::shared_ptr<engine::Texture> t) {
        delivered = true;
        shot = std::move(t);
    });
    EXPECT_FALSE(delivered);
    harness->Step();
    ASSERT_TRUE(delivered);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 16);
    EXPECT_EQ(shot->height(), 12);
}

TEST_F(AppCoreServicesTest, KvTransformPositionMovesByDistanceOverTime) {
    auto* move = GameObject::Create("piece")->AddComponent<KvTransformPosition>();
    move->Distance = {3, 4, 0};
    move->Time = 0.1f;
    bool ended = false;
    // The callback receives the object that was moved, which lets one handler serve several
    // pieces.
    move->OnEnd = [&](GameObject* go) { ended = go == move->gameObject(); };
    move->StartTransform();
    // Twice the movement time, so the end is certainly reached. From the origin the piece must
    // then stand exactly at the distance given, without running past it.
    harness->StepSeconds(0.2);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(move->transform()->position() == (engine::Vector3{3, 4, 0}));

    // A second start on the same component is allowed. It is broken off after two frames, and ten
    // more frames must not move the piece any further.
    move->StartTransform();
    harness->Step(2);
    move->StopTransform();
    engine::Vector3 stopped = move->transform()->position();
    harness->Step(10);
    EXPECT_EQ(move->transform()->position(), stopped);  // stops where it is
}

TEST_F(AppCoreServicesTest, SwitchesClockSoundAndVibration) {
    auto* seats = GameObject::Create("colors")->AddComponent<ColorList>();
    seats->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    EXPECT_EQ(seats->colors.size(), 2u);

    // Until the switch list has come: no adverts (and the parental gate in front).
    const NetParams& data = NetParamsExtends::inst().data;
    // The four advert switches are added up, so a single check covers them all.
    EXPECT_EQ(data.isShowInter + data.isShowBanner + data.isShowVideo + data.isShowSelfAd, 0);
    EXPECT_EQ(data.isParentCtrl, 1);
    EXPECT_TRUE(NetParamsExtends::inst().extNoVer.empty());

    NetTimeMgr* clock = NetTimeMgr::inst();
    EXPECT_EQ(clock->gameObject()->name(), "NetTimeMgr");
    EXPECT_FALSE(clock->IsGetedNetTime());
    SoundManager::inst()->Init(true);
    // Replaces the scene. The clock must be the same object afterwards and the sound object must
    // still be found, since other code keeps using both across scenes.
    harness->scene().LoadFresh();
    harness->Step();
    EXPECT_EQ(NetTimeMgr::inst(), clock);  // kept across scene loads
    EXPECT_NE(engine::GameObject::Find("SoundManager"), nullptr);

    SoundManager& sound = *SoundManager::inst();
    // Clips long enough to still play when a busy machine stalls this thread between the calls and the counts.
    auto clip = AssetsManager::inst().Load<engine::AudioClip>("se/lose");
    sound.PlaySe("se/lose");
    sound.PlaySe(SoundClassify::Win);
    EXPECT_EQ(sound.playingEffectCount(), 2);
    // Loading by name and playing by name lead to the same clip, so only the se/lose effect stops
    // and the Win effect goes on.
    sound.StopSe(clip);
    EXPECT_EQ(sound.playingEffectCount(), 1);
    // Switching effects off also silences the Win effect that was still playing, which is why the
    // count below is 0 and not 1.
    sound.SetIsOpenSe(false);
    sound.PlaySe(clip);
    EXPECT_EQ(sound.playingEffectCount(), 0);
    // Plays regardless of the switch, unlike PlaySe with the same clip just before.
    sound.PlaySeMust(clip);
    EXPECT_EQ(sound.playingEffectCount(), 1);
    // An empty clip pointer matches no effect, so the one playing is left alone.
    sound.StopSe(std::shared_ptr<engine::AudioClip>{});
    EXPECT_EQ(sound.playingEffectCount(), 1);

    // The record is shared, so it is emptied first; the count of 1 below then belongs to this one
    // Shake.
    engine::StandInRecord::Get().Clear();
    ShakeManager::inst().Init();
    ShakeManager::inst().Shake();
    EXPECT_EQ(engine::StandInRecord::Get().vibrations, 1);

    bool answered = false;
    // An empty address is answered inside the call itself, with no frame in between. A caller's
    // callback can therefore run before Get returns, and whatever it touches must be ready by
    // then.
    UtilsWebRequest::Get("", [&](bool ok, const std::string& error, const UtilsWebRequest::DownloadHandler*) {
        answered = !ok && error == "url == null";
    });
    EXPECT_TRUE(answered);
}

}  // namespace
