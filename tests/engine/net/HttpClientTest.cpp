/*
 * Runs the HTTP client against a real server on the loopback address and checks replies, failures,
 * redirects, form encoding, cancelling and the connection limit. Completions are delivered while
 * the client is polled, so a test sends, polls until its callback has run, then inspects the
 * response. Most tests go through one shared helper that also checks that the callback ran once
 * and nothing stayed pending. Tests of cancelling, limits and destruction poll by hand to control
 * what has happened by then.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/PollUntil.h"

using namespace engine;
using engine::testing::LoopbackServer;
using engine::testing::PollUntil;

namespace {

// A port on which nothing listens.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the address is still 0, so the system picks a free one; getsockname then reads
    // back which.
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

class HttpClientTest : public ::testing::Test {
protected:
    // Sends one request and blocks until it completes. The response is copied out of the callback;
    // the result stays empty if no completion came, so callers check it before use.
    std::optional<HttpResponse> Fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        int calls = 0;
        client.Send(std::move(request), [&](const HttpResponse& r) {
            result = r;
            ++calls;
        });
        EXPECT_TRUE(PollUntil(client, [&] { return calls > 0; }));
        // Exactly one completion, and nothing left behind.
        for (int i = 0; i < 5; ++i) client.Poll();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(client.pendingCount(), 0u);
        return result;
    }

    // The server is declared first, so the client is destroyed while the server still runs.
    LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, OkReplyCarriesBodyAndHeadersLookedUpWithoutCase) {
    auto r = Fetch(HttpRequest::Get(server.Url("/hello")));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->text(), "hello world");
    EXPECT_TRUE(r->error.empty());
    for (const char* name : {"Date", "DATE", "date"}) EXPECT_EQ(r->headers.Get(name), LoopbackServer::kDate) << name;
    EXPECT_EQ(r->headers.Get("x-mixed-case"), "yes");
    // Find tells an absent header apart by returning null.
    EXPECT_EQ(r->headers.Find("X-Not-There"), nullptr);
}

TEST_F(HttpClientTest, FailuresCarryAnErrorTextNeverSuccess) {
    struct Case {
        const char* name;
        HttpRequest request;
        // 0 where no reply arrived. The connection closed mid-reply keeps 200, since the status
        // line came before the break, yet it must not count as ok.
        int status;
        const char* errorPart;
    };
    HttpRequest slow = HttpRequest::Get(server.Url("/slow"));
    // Far below the five seconds the server may hold "/slow", so the client's own limit ends the
    // request.
    slow.totalTimeoutSeconds = 0.3;
    std::string refusedUrl = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    // Speaks TLS to the plain HTTP port, so the handshake can't succeed.
    std::string tlsUrl = "https://127.0.0.1:" + std::to_string(server.port()) + "/hello";
    Case cases[] = {
        {"404", HttpRequest::Get(server.Url("/missing")), 404, "404"},
        {"time-out", slow, 0, "timed out"},
        {"closed mid-reply", HttpRequest::Get(server.Url("/close")), 200, ""},
        {"refused", HttpRequest::Get(refusedUrl), 0, ""},
        {"TLS to a plain server", HttpRequest::Get(tlsUrl), 0, ""},
        {"empty URL", HttpRequest::Get(""), 0, "empty URL"},
        {"file scheme", HttpRequest::Get("file:///etc/hostname"), 0, ""},
    };
    for (auto& c : cases) {
        auto start = std::chrono::steady_clock::now();
        auto r = Fetch(c.request);
        ASSERT_TRUE(r) << c.name;
        EXPECT_FALSE(r->ok) << c.name;
        EXPECT_EQ(r->status, c.status) << c.name;
        EXPECT_FALSE(r->error.empty()) << c.name;
        EXPECT_NE(r->error.find(c.errorPart), std::string::npos) << c.name << ": " << r->error;
        if (std::string(c.name) == "time-out") {
            // Three seconds is less than the server's hold of five, so passing shows that the
            // time-out ended the wait and not the late reply.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        }
    }
    // The 404 keeps the server's body for whoever wants to read it.
    auto missing = Fetch(HttpRequest::Get(server.Url("/missing")));
    EXPECT_EQ(missing->text(), "no such page");
}

TEST_F(HttpClientTest, LargeBodyArrivesWhole) {
    auto r = Fetch(HttpRequest::Get(server.Url("/large")));
    ASSERT_TRUE(r && r->ok) << (r ? r->error : "");
    EXPECT_EQ(r->body.size(), LoopbackServer::kLargeSize);
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print two bodies of 6 MB each.
    EXPECT_TRUE(r->body == LoopbackServer::LargeBody());
    EXPECT_EQ(r->bytes().size(), LoopbackServer::kLargeSize);
}

TEST_F(HttpClientTest, HeadersOnlyKeepsNoBody) {
    HttpRequest request = HttpRequest::Get(server.Url("/hello"));
    request.headersOnly = true;
    auto r = Fetch(request);
    ASSERT_TRUE(r && r->ok);
    EXPECT_TRUE(r->body.empty());
    EXPECT_EQ(r->headers.Get("date"), LoopbackServer::kDate);
}

TEST_F(HttpClientTest, RedirectKeepsOnlyTheFinalHeaders) {
    auto r = Fetch(HttpRequest::Get(server.Url("/redirect")));
    ASSERT_TRUE(r && r->ok);
    EXPECT_EQ(r->text(), "hello world");
    EXPECT_EQ(r->finalUrl, server.Url("/hello"));
    // Location belongs to the redirect reply alone; finding it here would mean that headers of
    // both replies were merged.
    EXPECT_FALSE(r->headers.Contains("Location"));
}

TEST_F(HttpClientTest, PostFormIsUrlEncodedAndEchoed) {
    // The & in the name would split the field in two if it were sent unencoded; the server echoes
    // the decoded fields, so it must come back intact.
    auto r = Fetch(HttpRequest::PostForm(server.Url("/echo"), {{"name", "Tom & Jerry"}, {"n", "42"}, {"zh", "你好"}}));
    ASSERT_TRUE(r && r->ok) << (r ? r->error : "");
    EXPECT_NE(r->text().find("type=application/x-www-form-urlencoded"), std::string::npos) << r->text();
    EXPECT_NE(r->text().find("name=Tom & Jerry\n"), std::string::npos) << r->text();
    EXPECT_NE(r->text().find("n=42\n"), std::string::npos);
    EXPECT_NE(r->text().find("zh=你好\n"), std::string::npos);

    // An already encoded body goes out unchanged: the echoed body still has %20, while the parsed
    // field reads "two words".
    auto raw = Fetch(HttpRequest::PostEncoded(server.Url("/echo"), "a=1&b=two%20words"));
    ASSERT_TRUE(raw && raw->ok);
    EXPECT_NE(raw->text().find("b=two words\n"), std::string::npos) << raw->text();
    EXPECT_NE(raw->text().find("body=a=1&b=two%20words"), std::string::npos) << raw->text();
}

TEST_F(HttpClientTest, CancelledRequestNeverCompletes) {
    bool called = false;
    auto id = client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse&) { called = true; });
    // A few polls get the request under way, so the cancel hits one in progress.
    for (int i = 0; i < 20; ++i) client.Poll();
    EXPECT_TRUE(client.IsPending(id));
    EXPECT_TRUE(client.Cancel(id));
    // The id is no longer known after the first cancel, so a second reports false.
    EXPECT_FALSE(client.Cancel(id));
    EXPECT_FALSE(client.IsPending(id));
    // Lets the held handler return now instead of after its five seconds.
    server.Release();
    // A later request still goes through on the same client.
    auto r = Fetch(HttpRequest::Get(server.Url("/hello")));
    EXPECT_TRUE(r && r->ok);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CompletionCanCancelOneFinishedInTheSameBatch) {
    int firstCalls = 0, secondCalls = 0;
    // Captured by reference, because the first callback is made before this id exists; it runs
    // only in Poll, when the id has been assigned.
    HttpClient::RequestId second = 0;
    // Both fail at once (empty URL), so they are delivered by the same Poll.
    client.Send(HttpRequest::Get(""), [&](const HttpResponse&) {
        ++firstCalls;
        // True although the second request has already failed: until its callback is delivered it
        // can still be cancelled.
        EXPECT_TRUE(client.Cancel(second));
    });
    second = client.Send(HttpRequest::Get(""), [&](const HttpResponse&) { ++secondCalls; });
    client.Poll();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(HttpClientTest, RequestsBeyondTheLimitWaitTheirTurn) {
    HttpClient limited(2);
    int done = 0;
    std::size_t mostRunning = 0;
    for (int i = 0; i < 7; ++i) {
        limited.Send(HttpRequest::Get(server.Url("/hello")), [&](const HttpResponse& r) {
            EXPECT_TRUE(r.ok) << r.error;
            ++done;
        });
    }
    EXPECT_TRUE(PollUntil(limited, [&] {
        // Sampled each time the condition is checked. The peak must equal 2: more would break the
        // limit, fewer would mean that requests never overlapped.
        mostRunning = std::max(mostRunning, limited.runningCount());
        return done == 7;
    }));
    EXPECT_EQ(mostRunning, 2u);
}

// Doesn't use the fixture, because the client has to be destroyed inside the test, in the middle
// of a request, while the server and the flag live on.
TEST(HttpClient, DestroyedClientDropsItsRequests) {
    LoopbackServer server;
    bool called = false;
    {
        HttpClient client;
        client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse&) { called = true; });
        for (int i = 0; i < 10; ++i) client.Poll();
    }
    EXPECT_FALSE(called);
}

}  // namespace
