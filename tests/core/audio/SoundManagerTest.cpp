#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "core/audio/ShakeManager.h"
#include "core/entry/SingletonRegistry.h"
#include "core/audio/SoundManager.h"
#include "core/audio/SoundManagerExtends.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectChannels.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/platform/QVSoundManagerStandIn.h"
#include "engine/platform/StandInRecord.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::AudioClip;

const std::filesystem::path kFixtures = std::filesystem::path(BRAMBLY_SOURCE_DIR) / "tests/core/audio/fixtures";

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetForTests();
        harness =
            std::make_unique<engine::testing::Harness>(engine::testing::HarnessOptions{.width = 64, .height = 64});
        savedRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(kFixtures);
        engine::StandInRecord::Get().Clear();
        // Counts effects that ended, so a test can wait for them. The token is kept so that
        // TearDown can remove the callback.
        finishedToken_ = engine::EffectChannels::finished().Add([this](int) { ++finished; });
    }
    void TearDown() override {
        // The callback writes to this fixture, so it is removed before the effects are stopped and
        // before the fixture goes away.
        engine::EffectChannels::finished().Remove(finishedToken_);
        engine::EffectChannels::StopAll();
        engine::MusicPlayer::Stop();
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::Resources::SetRoot(savedRoot_);
    }

    // Init reads the stored switches, so preferences a test wants to see applied must be written
    // before this call. It may be called again on the same instance, as the switch cases do.
    SoundManager& Started(bool oneToggle) {
        SoundManager* sound = SoundManager::inst();
        sound->Init(oneToggle);
        return *sound;
    }

    static std::shared_ptr<AudioClip> Clip(const char* path) { return engine::Resources::Load<AudioClip>(path); }

    // Steps frames on real time (the mixer plays in real time, also on the dummy driver) until done().
    bool StepUntil(const std::function<bool()>& done) {
        // The limit turns an effect that never ends into a failed test rather than an endless
        // loop. The condition is checked before the first step, so one that already holds returns
        // true without running a frame.
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            harness->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::unique_ptr<engine::testing::Harness> harness;
    int finished = 0;

private:
    std::filesystem::path savedRoot_;
    int finishedToken_ = 0;
};

// The device opens once the app runs (or at a sound asked for before).
TEST_F(SoundManagerTest, RunsOnTheDummyDriverHeadless) {
    EXPECT_TRUE(StepUntil([] { return engine::AudioDevice::isOpen(); }));
    EXPECT_TRUE(engine::AudioDevice::isDummy());
}

TEST_F(SoundManagerTest, SwitchesReadTheirSavedValues) {
    struct Case {
        int se, bgm;  // stored values; -1 absent
        bool oneToggle;
        bool openSe, openBgm;
    };
    // With one switch the stored music value is ignored: {1, 0} gives music off with separate
    // switches but on with a single one, and {0, 1} turns both off.
    const Case cases[] = {
        {-1, -1, false, true, true},                              // first start: both on
        {0, 1, false, false, true},  {2, 1, false, false, true},  // anything but 1 is off
        {1, 0, false, true, false},  {1, 0, true, true, true},    // one switch: music follows the effects switch
        {0, 1, true, false, false},
    };
    for (const auto& c : cases) {
        // Clears what the case before stored, so that -1 really means the key is absent.
        engine::Prefs::DeleteAll();
        if (c.se >= 0) engine::Prefs::SetInt("Brambly_IsOpenSe", c.se);
        if (c.bgm >= 0) engine::Prefs::SetInt("Brambly_IsOpenBGM", c.bgm);
        SoundManager& sound = Started(c.oneToggle);
        EXPECT_EQ(sound.IsOpenSe(), c.openSe) << c.se << "," << c.bgm << "," << c.oneToggle;
        EXPECT_EQ(sound.IsOpenBGM(), c.openBgm) << c.se << "," << c.bgm << "," << c.oneToggle;
        EXPECT_FALSE(engine::MusicPlayer::isPlaying());  // nothing plays at start
    }
}

TEST_F(SoundManagerTest, OneSwitchStopsEverythingAndStartsTheRememberedTrack) {
    SoundManager& sound = Started(false);
    // The mode is changed after Init, which found no stored values and so left both switches on.
    sound.IsOneToggle = true;
    sound.PlaySe(Clip("se/long"), true);
    sound.PlaySe("se/long");
    EXPECT_EQ(sound.playingEffectCount(), 2);

    // In this mode, turning effects off stops the running effects and any music, and saves 0 at
    // once.
    sound.SetIsOpenSe(false);
    EXPECT_EQ(sound.playingEffectCount(), 0);
    EXPECT_FALSE(engine::MusicPlayer::isPlaying());
    EXPECT_EQ(engine::Prefs::GetInt("Brambly_IsOpenSe", -1), 0);
    sound.PlaySe("se/long");
    EXPECT_EQ(sound.playingEffectCount(), 0);  // off: nothing
    sound.PlaySeMust(Clip("se/long"));
    EXPECT_EQ(sound.playingEffectCount(), 1);  // spoken words play anyway

    sound.SetIsOpenSe(true);
    // No track was requested in this test, so the remembered one is the default, "sound/bgm0" at
    // full volume.
    ASSERT_TRUE(engine::MusicPlayer::isPlaying());
    EXPECT_EQ(engine::MusicPlayer::clip()->path(), "sound/bgm0");
    EXPECT_FLOAT_EQ(engine::MusicPlayer::volume(), 1.0f);

    // Setting the music switch is setting the effects switch; nothing is saved for music.
    sound.SetIsOpenBGM(false);
    EXPECT_FALSE(sound.IsOpenSe());
    EXPECT_FALSE(engine::MusicPlayer::isPlaying());
    EXPECT_FALSE(engine::Prefs::HasKey("Brambly_IsOpenBGM"));
    EXPECT_EQ(sound.playingEffectCount(), 0);  // StopAllSe also stops what PlaySeMust started
}

TEST_F(SoundManagerTest, SeparateMusicSwitchWithoutOneToggle) {
    SoundManager& sound = Started(false);
    sound.PlayBgm(SoundClassify::BGM2, 0.4f);
    // The file names count from zero while the enum counts from one: BGM2 is "sound/bgm1" and BGM1
    // is "sound/bgm0".
    ASSERT_TRUE(engine::MusicPlayer::isPlaying());
    EXPECT_EQ(engine::MusicPlayer::clip()->path(), "sound/bgm1");

    sound.SetIsOpenBGM(false);
    EXPECT_FALSE(engine::MusicPlayer::isPlaying());
    EXPECT_EQ(engine::Prefs::GetInt("Brambly_IsOpenBGM", -1), 0);
    sound.PlayBgm(SoundClassify::BGM1, 0.7f);  // remembered, not played
    EXPECT_FALSE(engine::MusicPlayer::isPlaying());
    sound.SetIsOpenBGM(true);
    // The request made while music was off replaced the earlier one, so BGM1 starts at 0.7 and not
    // BGM2 at 0.4.
    EXPECT_EQ(engine::MusicPlayer::clip()->path(), "sound/bgm0");
    EXPECT_FLOAT_EQ(engine::MusicPlayer::volume(), 0.7f);

    // Effects off leaves the music alone when the switches are separate.
    sound.SetIsOpenSe(false);
    EXPECT_TRUE(engine::MusicPlayer::isPlaying());
}

TEST_F(SoundManagerTest, SourcesAreReusedOnceTheirEffectEnded) {
    SoundManager& sound = Started(true);
    // Three effects running at once cannot share a source, so three are created.
    for (auto type : {SoundClassify::Click1, SoundClassify::Win, SoundClassify::Error}) sound.PlaySe(type);
    EXPECT_EQ(sound.effectSourceCount(), 3);
    EXPECT_EQ(sound.playingEffectCount(), 3);
    // A source is free again only after its effect has ended, so the reuse below depends on this
    // wait.
    ASSERT_TRUE(StepUntil([&] { return finished >= 3; }));
    EXPECT_EQ(sound.playingEffectCount(), 0);

    sound.PlaySe(SoundClassify::Success);
    // The new effect takes one of the three idle sources, so the total stays at 3 while one is
    // playing.
    EXPECT_EQ(sound.effectSourceCount(), 3);
    EXPECT_EQ(sound.playingEffectCount(), 1);

    // A missing clip takes a source and plays nothing.
    sound.PlaySe("se/none");
    EXPECT_EQ(sound.effectSourceCount(), 3);
    EXPECT_EQ(sound.playingEffectCount(), 1);
}

TEST_F(SoundManagerTest, StopSeStopsOnlyThatClip) {
    SoundManager& sound = Started(true);
    sound.PlaySe("se/long", true);
    sound.PlaySe("se/long");
    sound.PlaySe(Clip("sound/bgm0"), true);
    EXPECT_EQ(sound.playingEffectCount(), 3);
    // Both playbacks of this clip stop, however they were started, and the other clip goes on: 3
    // playing become 1.
    sound.StopSe("se/long");
    EXPECT_EQ(sound.playingEffectCount(), 1);
    // A null clip and a path without a clip match nothing, so the remaining effect keeps playing.
    sound.StopSe(std::shared_ptr<AudioClip>{});
    sound.StopSe("se/none");
    EXPECT_EQ(sound.playingEffectCount(), 1);
    sound.StopAllSe();
    EXPECT_EQ(sound.playingEffectCount(), 0);
}

TEST_F(SoundManagerTest, ShakeFollowsItsSwitch) {
    struct Case {
        int stored;  // -1 absent
        int vibrations;
    };
    // An absent value counts as on, and any stored number other than 1 as off, like the sound
    // switches. The record is cleared in each round, so the count covers a single Shake.
    for (const Case& c : {Case{-1, 1}, Case{1, 1}, Case{0, 0}, Case{2, 0}}) {
        engine::Prefs::DeleteAll();
        if (c.stored >= 0) engine::Prefs::SetInt("Brambly_IsOpenShake", c.stored);
        engine::StandInRecord::Get().Clear();
        ShakeManager::inst().Init();
        ShakeManager::inst().Shake();
        EXPECT_EQ(engine::StandInRecord::Get().vibrations, c.vibrations) << c.stored;
    }
    ShakeManager::inst().SetIsOpenShake(true);
    // The last case left 2 stored, so reading 1 here shows that the setter saved its value.
    EXPECT_EQ(engine::Prefs::GetInt("Brambly_IsOpenShake"), 1);
}

TEST_F(SoundManagerTest, NativePluginLoadsEachNameOnce) {
    engine::QVSoundManagerStandIn::SetSoundFolder((kFixtures / "se").string());
    engine::testing::LogCapture log;
    auto& plugin = SoundManagerExtends::inst();
    plugin.ReloadSound("ding");
    plugin.ReloadSound("ding");
    // The second request for "ding" must not reach the native side, so only one load is recorded.
    EXPECT_EQ(engine::StandInRecord::Get().CountCalls("com.quorvane.orielplugin.QVSoundManager.loadSound"), 1);
    plugin.PlaySound("ding", 0.5f);
    EXPECT_EQ(engine::StandInRecord::Get().CountCalls("com.quorvane.orielplugin.QVSoundManager.playSound"), 1);

    plugin.ReloadSound("missing");
    plugin.PlaySound("never", 1.0f);
    // A load that finds no file and playing a name that was never loaded log the same text, each
    // with its own name and in call order. The size is asserted first because the lines below
    // index the list.
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_EQ(log.errors()[0], "找不到对应音频,soundName=missing");
    EXPECT_EQ(log.errors()[1], "找不到对应音频,soundName=never");
    engine::QVSoundManagerStandIn::SetSoundFolder("");
}

}  // namespace
