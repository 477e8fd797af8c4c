// A video unlock survives a kill -9 and is never granted twice, on a real SQLite file: one child process dies
// right after the reward unlocked its game, another in the middle of its countdown; the app started again on
// the same data folder finds the first game open, the second locked, and no reward arrives on its own.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/testing/QuietFork.h"
#include "engine/testing/TempDir.h"
#include "tests/services/ads/EntryAdsFixture.h"

namespace {

class AppOn : public EntryAdsFixture {
public:
    explicit AppOn(const std::filesystem::path& data) : EntryAdsFixture(Options(data)) {}
    void TestBody() override {}

    static engine::testing::HarnessOptions Options(const std::filesystem::path& data) {
        engine::testing::HarnessOptions options = AsMain("en", data);
        options.logLevel = engine::LogLevel::Silent;
        return options;
    }
    // From the home screen, asks to unlock the game by video and confirms: its countdown starts.
    void WatchFor(OtherGameType type) {
        AskToUnlock(type);
        AnswerBox(true);
        ASSERT_NE(AdvertText().find("Reward in"), std::string::npos) << AdvertText();
    }
    using EntryAdsFixture::harness;
};

enum class DieAt { RightAfterTheReward, MidCountdown };

// Runs in the child: nothing here may return.
[[noreturn]] void WatchThenDie(const std::filesystem::path& data, OtherGameType type, DieAt when) {
    {
        AppOn app(data);
        app.StartApp();
        app.WatchFor(type);
        if (when == DieAt::RightAfterTheReward) {
            app.harness->StepUntil([type] { return AppOn::Unlocked(type); }, 7 * 60);
        } else {
            app.harness->StepSeconds(2.5);
        }
        raise(SIGKILL);
    }
    _exit(3);  // not reached
}

void RunChild(const std::filesystem::path& data, OtherGameType type, DieAt when) {
    pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    if (child == 0) WatchThenDie(data, type, when);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(AdvertKillTest, AVideoUnlockIsKeptOnlyWhenTheRewardCameAndNeverGrantedTwice) {
    engine::testing::TempDir data;
    RunChild(data.path(), EntryAdsFixture::kVideoGame, DieAt::RightAfterTheReward);
    RunChild(data.path(), EntryAdsFixture::kOtherVideoGame, DieAt::MidCountdown);

    AppOn app(data.path());
    app.StartApp();
    BusRecorder bus;
    bus.Listen(OtherGameMgr::UNLOCKGame);
    int rewards = 0;
    AdsWrap::OnLookVideo.Add([&rewards](int) { ++rewards; });
    app.harness->StepSeconds(6);
    EXPECT_TRUE(AppOn::Unlocked(EntryAdsFixture::kVideoGame));
    EXPECT_FALSE(AppOn::Unlocked(EntryAdsFixture::kOtherVideoGame));
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(bus.Take().empty());
}

}  // namespace
