/*
 * Checks how libcurl is loaded in the background and shared: by a client that sends before the
 * load ends, by several threads, by a forked child, and by a library object dropped mid-load. When
 * loading fails, requests must still complete, with an error. The tests use their own library
 * objects, except the fork test, which uses the process-wide one.
 */
#include "engine/net/CurlLibrary.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/testing/LogCapture.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/PollUntil.h"

using namespace engine;
using engine::testing::LogCapture;
using engine::testing::LoopbackServer;
using engine::testing::PollUntil;

namespace {

TEST(CurlLibrary, RequestSentWhileTheLibraryLoadsCompletes) {
    LoopbackServer server;
    // Declared before the client, so it is destroyed after it.
    CurlLibrary library;
    HttpClient client(HttpClient::kDefaultMaxConnections, library);  // starts the load
    int done = 0;
    client.Send(HttpRequest::Get(server.Url("/hello")), [&](const HttpResponse& r) {
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.text(), "hello world");
        ++done;
    });
    EXPECT_TRUE(PollUntil(client, [&] { return done == 1; }));
}

TEST(CurlLibrary, WithoutUsableLibraryEveryRequestFailsAfterOneLoggedError) {
    struct Case {
        const char* soname;
        const char* logged;
    };
    // The two ways to fail: a file that doesn't exist, and a real library that loads but has none
    // of the needed functions.
    for (const Case& c : {Case{"libbrambly-absent.so.0", "cannot load libbrambly-absent.so.0"},
                          Case{"libm.so.6", "libm.so.6 (it lacks curl_global_init, curl_easy_init"}}) {
        SCOPED_TRACE(c.soname);
        LogCapture log;
        CurlLibrary library(c.soname);
        HttpClient client(2, library);
        int done = 0;
        // More than the connection limit, so later requests start after earlier ones failed.
        for (int i = 0; i < 3; ++i) {
            client.Send(HttpRequest::Get("http://127.0.0.1:9/"), [&](const HttpResponse& r) {
                EXPECT_FALSE(r.ok);
                EXPECT_EQ(r.error, "HTTP unavailable: libcurl could not be loaded");
                ++done;
            });
        }
        EXPECT_TRUE(PollUntil(client, [&] { return done == 3; }));
        EXPECT_EQ(library.Api(), nullptr);
        // Three failed requests and a direct query still leave one log entry, as the failure is
        // logged once per library object.
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(c.logged), std::string::npos) << log.errors()[0];
    }
}

TEST(CurlLibrary, CallersOnOtherThreadsShareOneLoad) {
    CurlLibrary library;
    library.StartLoading();
    std::vector<const CurlApi*> seen(3, nullptr);
    std::vector<std::thread> callers;
    // Each thread writes its own slot of a vector sized beforehand, and the slots are read only
    // after the joins, so no lock is needed.
    for (auto& s : seen) callers.emplace_back([&library, &s] { s = library.Api(); });
    for (auto& t : callers) t.join();
    ASSERT_NE(seen[0], nullptr);
    for (const CurlApi* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(library.Api(), seen[0]);
}

// There is nothing to assert: the test passes if the destructor returns while a load may still be
// running.
TEST(CurlLibrary, DroppedWhileLoadingWaitsForTheLoader) {
    CurlLibrary library;
    library.StartLoading();
    library.StartLoading();  // a second start is a no-op, not a second thread
}

TEST(CurlLibrary, ChildForkedDuringTheLoadCanUseTheLibrary) {
    CurlLibrary::Shared().StartLoading();
    // A fork copies only the calling thread, so the child inherits the load's state but not the
    // thread doing the work.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // _exit ends the child without running the exit handlers or test code it inherited; the code 0
    // reports a usable library.
    if (child == 0) _exit(CurlLibrary::Shared().Api() ? 0 : 1);
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // WNOHANG makes waitpid return 0 while the child runs, so a hung child fails the test after
    // ten seconds instead of blocking it.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the child hung waiting for a loader it does not have";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // False if a signal ended the child, in which case there is no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
