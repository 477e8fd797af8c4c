/*
 * Exercises sound effects, music and clip loading against the real audio layer, using a driver
 * that needs no sound hardware. Clips are mostly sine tones built in memory as WAV bytes and
 * handed to the decoder, so timing can be chosen per test. The device, the effect channels and the
 * music player are reached through static calls and so share state; the fixture opens the device
 * and closes it around each of its tests, while the two plain tests at the end do this themselves.
 * End-of-sound signals are awaited by polling the device, not by sleeping alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectChannels.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// A mono 16-bit PCM sine of the given length, as WAV file bytes.
std::vector<unsigned char> ToneWav(float seconds, int rate = 22050) {
    // The cast truncates: 0.05 s at 22050 Hz is 1102.5, so 1102 samples are written, or 2204 bytes
    // of data.
    auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::vector<unsigned char> out;
    // Bytes are pushed lowest first by shifting, so the little-endian layout WAV needs comes out
    // the same on any host.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<unsigned char>(v));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    // Copies exactly four characters, leaving out the literal's terminating zero.
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header, then two bytes per sample.
    put32(36 + samples * 2);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    // Format 1 is plain PCM, and the next 1 is the channel count. The later fields must agree with
    // them: one 16-bit mono frame is 2 bytes, so the byte rate is twice the sample rate.
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The product is a double before `i` joins it, so dividing by the integer rate loses no
        // fraction. The peak of 8000 stays well inside the 16-bit range.
        auto v = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159 * 440 * i / rate));
        put16(static_cast<std::uint16_t>(v));
    }
    return out;
}

std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds) {
    return AudioClip::FromBytes(name, ToneWav(seconds));
}

// Runs the per-frame poll until `done`, in real time (the dummy driver plays in real time).
template <typename Pred>
bool PollUntil(Pred done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    // A steady clock keeps the limit right even if the system time is changed meanwhile.
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // The limit is looked at only after `done` has said no, so a condition that is already met
        // succeeds even when time has run out.
        if (std::chrono::steady_clock::now() > deadline) return false;
        AudioDevice::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void SleepPolling(std::chrono::milliseconds d) {
    // The condition is never met, so this runs for the whole duration and the false it returns is
    // expected.
    PollUntil([] { return false; }, d);
}

// Gives each test a freshly opened dummy device and records the channel numbers signalled, in the
// order they arrive.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AudioDevice::Open(true));
        // Both handlers capture `this`, so they must be removed before the fixture goes away; the
        // tokens are kept for that.
        token_ = EffectChannels::finished().Add([this](int channel) { finished.push_back(channel); });
        startedToken_ = EffectChannels::started().Add([this](int channel) { started.push_back(channel); });
    }
    void TearDown() override {
        // Unsubscribing comes before closing, so nothing signalled during the close reaches the
        // vectors.
        EffectChannels::started().Remove(startedToken_);
        EffectChannels::finished().Remove(token_);
        AudioDevice::Close();
    }

    std::vector<int> started;
    std::vector<int> finished;

private:
    int token_ = 0;
    int startedToken_ = 0;
};

TEST_F(AudioTest, HeadlessOpensTheDummyDriverOnce) {
    EXPECT_TRUE(AudioDevice::isOpen());
    EXPECT_TRUE(AudioDevice::isDummy());
    EXPECT_EQ(AudioDevice::driverName(), "dummy");
    // Opening again while already open counts as success.
    EXPECT_TRUE(AudioDevice::Open(true));
    EXPECT_EQ(EffectChannels::channelCount(), AudioDevice::kInitialChannels);
}

// Asked to open on first use, the device stays shut until a sound or the music wants it; closing forgets
// the request.
TEST_F(AudioTest, AnOpenOnFirstUseWaitsForTheFirstSound) {
    // SetUp has already opened the device, so it has to be shut before a deferred open can be
    // seen.
    AudioDevice::Close();
    AudioDevice::OpenOnFirstUse(true);
    EXPECT_FALSE(AudioDevice::isOpen());
    EXPECT_GE(EffectChannels::Play(Tone("first", 0.05f)), 0);
    EXPECT_TRUE(AudioDevice::isOpen());
    // The subscription made in SetUp survived the close and still hears the reopened device.
    EXPECT_EQ(started.size(), 1u);

    AudioDevice::Close();
    AudioDevice::OpenOnFirstUse(true);
    MusicPlayer::Play(Tone("music", 0.2f));
    EXPECT_TRUE(AudioDevice::isOpen());
    EXPECT_TRUE(MusicPlayer::isPlaying());

    // Closing here drops the device the music opened, so the next request starts from a shut one.
    AudioDevice::Close();
    AudioDevice::OpenOnFirstUse(true);
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::OpenIfAsked());
    EXPECT_LT(EffectChannels::Play(Tone("after", 0.05f)), 0);
    ASSERT_TRUE(AudioDevice::Open(true));  // as TearDown expects
}

TEST_F(AudioTest, EffectsTakeTheFirstFreeChannelAndSignalTheirEnd) {
    auto clip = Tone("short", 0.12f);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.12f, 0.01f);
    std::vector<int> channels;
    // The three calls follow at once while the 0.12 s clip still sounds, so no channel is free for
    // reuse.
    for (int i = 0; i < 3; ++i) channels.push_back(EffectChannels::Play(clip));
    EXPECT_EQ(channels, (std::vector<int>{0, 1, 2}));
    // No poll has run yet: the start is signalled from within Play, unlike the end, which is
    // awaited below.
    EXPECT_EQ(started, channels);
    EXPECT_EQ(EffectChannels::playingCount(), 3);
    EXPECT_EQ(EffectChannels::clipOn(1), clip);

    ASSERT_TRUE(PollUntil([&] { return finished.size() == 3; }));
    EXPECT_EQ(EffectChannels::playingCount(), 0);
    EXPECT_EQ(EffectChannels::clipOn(1), nullptr);
    // A later effect reuses the first channel rather than a new one.
    EXPECT_EQ(EffectChannels::Play(clip), 0);
}

TEST_F(AudioTest, LoopedEffectPlaysOnUntilStoppedByClip) {
    auto loop = Tone("loop", 0.05f);
    auto other = Tone("other", 0.05f);
    int a = EffectChannels::Play(loop, true);
    int b = EffectChannels::Play(loop, true, 0.5f);
    int c = EffectChannels::Play(other, true);
    EXPECT_NEAR(EffectChannels::volume(b), 0.5f, 0.01f);
    EffectChannels::SetVolume(b, 0.25f);
    EXPECT_NEAR(EffectChannels::volume(b), 0.25f, 0.01f);
    // At 50 ms a pass this covers about five, and the empty `finished` below shows that a loop's
    // wrap-around is not signalled as an end.
    SleepPolling(std::chrono::milliseconds(250));  // several lengths of the clip
    EXPECT_TRUE(EffectChannels::isPlaying(a));
    EXPECT_TRUE(EffectChannels::isPlaying(b));
    EXPECT_TRUE(finished.empty());

    // Stops by clip, not by channel: both channels playing `loop` go and are counted, while
    // `other` plays on.
    EXPECT_EQ(EffectChannels::StopClip(loop.get()), 2);
    EXPECT_FALSE(EffectChannels::isPlaying(a));
    EXPECT_FALSE(EffectChannels::isPlaying(b));
    EXPECT_TRUE(EffectChannels::isPlaying(c));
    // The stopped channels are quiet at once, but their end signals are checked only after a poll.
    AudioDevice::Poll();
    EXPECT_EQ(finished, (std::vector<int>{a, b}));

    EffectChannels::StopAll();
    EXPECT_EQ(EffectChannels::playingCount(), 0);
}

TEST_F(AudioTest, PoolGrowsWhenEveryChannelIsBusy) {
    auto loop = Tone("loop", 0.05f);
    // Looping keeps the channels from freeing themselves, so the last call finds the whole initial
    // pool taken and must get the next index.
    for (int i = 0; i < AudioDevice::kInitialChannels + 1; ++i) EXPECT_EQ(EffectChannels::Play(loop, true), i);
    EXPECT_GT(EffectChannels::channelCount(), AudioDevice::kInitialChannels);
    EXPECT_EQ(EffectChannels::playingCount(), AudioDevice::kInitialChannels + 1);
}

TEST_F(AudioTest, MusicLoopsAtItsVolumeUntilStopped) {
    auto ogg = AudioClip::LoadFile(BRAMBLY_SOURCE_DIR "/tests/engine/audio/data/tone.ogg");
    ASSERT_TRUE(ogg);
    EXPECT_NEAR(ogg->length(), 0.25f, 0.02f);
    MusicPlayer::Play(ogg, 0.4f);
    EXPECT_TRUE(MusicPlayer::isPlaying());
    EXPECT_EQ(MusicPlayer::clip(), ogg);
    EXPECT_NEAR(MusicPlayer::volume(), 0.4f, 1e-5f);
    // More than twice the 0.25 s length, so music that did not loop would have ended.
    SleepPolling(std::chrono::milliseconds(600));
    EXPECT_TRUE(MusicPlayer::isPlaying());
    MusicPlayer::SetVolume(2.0f);
    // Volume is clamped to 1, and the exact comparison holds because the bound itself is stored.
    EXPECT_EQ(MusicPlayer::volume(), 1.0f);
    MusicPlayer::Stop();
    EXPECT_FALSE(MusicPlayer::isPlaying());
    EXPECT_EQ(MusicPlayer::clip(), nullptr);

    // Played once, it ends by itself; a new track replaces the one playing.
    MusicPlayer::Play(ogg, 1.0f, false);
    EXPECT_TRUE(PollUntil([] { return !MusicPlayer::isPlaying(); }));
    auto wav = Tone("wav", 1.0f);
    MusicPlayer::Play(ogg);
    MusicPlayer::Play(wav);
    EXPECT_EQ(MusicPlayer::clip(), wav);
}

TEST_F(AudioTest, MissingOrBrokenClipLogsAndPlaysNothing) {
    std::vector<std::string> warnings;
    // The hook writes to a local vector by reference, so it is removed as soon as the two loads
    // are done.
    int hook = AddLogHook([&](std::string_view message, std::string_view, LogType type) {
        if (type == LogType::Warning) warnings.emplace_back(message);
    });
    auto missing = AudioClip::LoadFile("/no/such/clip.ogg");
    auto broken = AudioClip::FromBytes("broken", {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'});
    RemoveLogHook(hook);

    EXPECT_EQ(missing, nullptr);
    // One warning per failed load, in call order, which the indexes below rely on.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("/no/such/clip.ogg"), std::string::npos);
    EXPECT_NE(warnings[1].find("broken"), std::string::npos);
    EXPECT_EQ(EffectChannels::Play(missing), -1);
    EXPECT_EQ(EffectChannels::Play(broken), -1);
    MusicPlayer::Play(missing);
    EXPECT_FALSE(MusicPlayer::isPlaying());
    EXPECT_EQ(EffectChannels::playingCount(), 0);
}

TEST(AudioFallback, UnusableDeviceFallsBackToTheDummyDriverWarningOnce) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The driver name set above is one SDL does not have, so asking for a real device has to fail
    // and fall back.
    int warnings = 0;
    int hook = AddLogHook([&](std::string_view message, std::string_view, LogType type) {
        if (type == LogType::Warning && message.find("dummy driver") != std::string_view::npos) ++warnings;
    });
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(AudioDevice::Open(false));
        EXPECT_TRUE(AudioDevice::isDummy());
        EXPECT_EQ(EffectChannels::Play(Tone("t", 0.05f)), 0);
        AudioDevice::Close();
    }
    RemoveLogHook(hook);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Two opens fell back but only one warned, so closing the device does not make it warn again.
    EXPECT_EQ(warnings, 1);
}

TEST(AudioClosed, ClipsLoadBeforeTheDeviceAndNothingPlaysWithoutIt) {
    // There is no fixture here, so this depends on earlier tests in the process having closed the
    // device.
    ASSERT_FALSE(AudioDevice::isOpen());
    auto clip = Tone("early", 0.1f);
    ASSERT_TRUE(clip);
    EXPECT_EQ(EffectChannels::Play(clip), -1);
    EXPECT_FALSE(EffectChannels::isPlaying(0));
    ASSERT_TRUE(AudioDevice::Open(true));
    EXPECT_EQ(EffectChannels::Play(clip), 0);  // decoded once the device is there
    AudioDevice::Close();
}

}  // namespace
