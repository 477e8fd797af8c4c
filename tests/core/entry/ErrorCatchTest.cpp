/*
 * Follows logged errors from the log hook through ErrorCatch to a text file in the data folder.
 * Errors gather in a buffer that is mirrored in the preferences, and the next frame appends them
 * to the file and empties both. The mirror lets text survive a run that ends before its frame. The
 * tests start a RecordingEntry, whose IsTest flag decides whether a catcher exists, and use
 * harness->Step() to pass frames.
 */
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "core/entry/ErrorCatch.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Watchdog.h"
#include "tests/core/CoreFixture.h"
#include "tests/core/entry/EntryFixture.h"

namespace {

class ErrorCatchTest : public CoreFixture {
protected:
    std::filesystem::path logFile() const { return harness->dataDir() / "log.txt"; }
};

TEST_F(ErrorCatchTest, OnlyTestBuildsKeepTheLog) {
    StartEntry<RecordingEntry>(false);
    engine::LogError("not kept");
    harness->Step();
    EXPECT_FALSE(std::filesystem::exists(logFile()));
    EXPECT_EQ(engine::GameObject::Find("ErrorCatch"), nullptr);
}

TEST_F(ErrorCatchTest, ErrorsOfAFrameAreWrittenTogetherInTheOrderLogged) {
    StartEntry<RecordingEntry>(true);
    ErrorCatch* catcher = ErrorCatch::inst();
    EXPECT_EQ(catcher->path(), logFile());
    EXPECT_EQ(catcher->cacheKey(), "Brambly_cache");
    EXPECT_TRUE(std::filesystem::exists(logFile()));  // created empty by Init
    EXPECT_EQ(ReadFile(logFile()), "");

    engine::LogError("first");
    engine::LogWarning("a warning is not kept");
    engine::Log("nor a message");
    engine::LogException("second", "at Game.Update");
    // Joined at once, so the worker's error is in the buffer, and in a fixed place, before the
    // checks below.
    std::thread([] { engine::LogError("from a worker"); }).join();
    // Pending until the frame, mirrored in the preferences meanwhile.
    const std::string pending = "first\nsecond\nat Game.Updatefrom a worker\n";
    EXPECT_EQ(catcher->str(), pending);
    EXPECT_EQ(engine::Prefs::GetString("Brambly_cache"), pending);
    EXPECT_EQ(ReadFile(logFile()), "");

    harness->Step();
    EXPECT_EQ(ReadFile(logFile()), pending);
    EXPECT_EQ(catcher->str(), "");
    EXPECT_EQ(engine::Prefs::GetString("Brambly_cache", "unset"), "");

    engine::LogError("third");
    harness->Step();
    // The extra frame shows that text already written is not appended again.
    harness->Step();
    EXPECT_EQ(ReadFile(logFile()), pending + "third\n");
}

TEST_F(ErrorCatchTest, TextLeftPendingByTheLastRunIsWrittenOnTheFirstFrame) {
    // Has to be stored before the entry starts, since the catcher picks up the leftover text at
    // start-up.
    engine::Prefs::SetString("Brambly_cache", "left over\n");
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the catcher uses the file. The old line must survive, as the log is appended to.
        std::ofstream(logFile()) << "older\n";
    }
    StartEntry<RecordingEntry>(true);
    harness->Step();
    EXPECT_EQ(ReadFile(logFile()), "older\nleft over\n");
    EXPECT_EQ(engine::Prefs::GetString("Brambly_cache", "unset"), "");
}

// A refusing store logs an error of its own; that error comes back through the catcher's hook on the
// same thread, so the mirror must be written with no lock of the catcher held.
TEST_F(ErrorCatchTest, AStoreThatRefusesTheMirrorLosesNothingAndDoesNotHang) {
    StartEntry<RecordingEntry>(true);
    engine::LogError("before");
    engine::Prefs::Close();  // every write now fails, the first one with an error
    {
        engine::testing::Watchdog watchdog("the catcher's flush with a refusing store");
        // This frame writes "before", then fails to clear the mirror. The store's own error enters
        // the buffer and reaches the file as the second line.
        harness->Step();
        engine::LogError("while refused");
        harness->Step();
        harness->Step();
    }
    EXPECT_EQ(ReadFile(logFile()),
              "before\n"
              "Prefs: SetString while the store is not open; nothing saved\n"
              "while refused\n");
    EXPECT_EQ(ErrorCatch::inst()->str(), "");
}

TEST_F(ErrorCatchTest, ADestroyedCatcherStopsListening) {
    StartEntry<RecordingEntry>(true);
    ErrorCatch* catcher = ErrorCatch::inst();
    engine::Destroy(catcher->gameObject());
    harness->Step();
    // Logged a frame after the catcher was destroyed; a hook still attached would put the text in
    // the mirror or the file.
    engine::LogError("after");
    harness->Step();
    EXPECT_EQ(engine::Prefs::GetString("Brambly_cache"), "");
    EXPECT_EQ(ReadFile(logFile()), "");
}

}  // namespace
