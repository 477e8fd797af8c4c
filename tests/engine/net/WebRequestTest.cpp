/*
 * Runs coroutine web requests and picture downloads against a loopback server and checks what the
 * awaiting routine receives. A test starts a Fetcher routine, steps frames until its counter
 * rises, then reads the stored result. The transfers go through the shared HttpClient, so its
 * pending count shows whether losing the host also dropped the request.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/net/TextureDownload.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "tests/engine/net/LoopbackServer.h"

using namespace engine;
using engine::testing::LoopbackServer;

namespace {

class Fetcher : public Component {
    ENGINE_COMPONENT(Fetcher)
public:
    // Goes up after the result is stored, for failures as well as successes, so a test that sees
    // it rise can read reply or picture.
    int resumed = 0;
    HttpResponse reply;
    TextureResult picture;

    // The URL is taken by value so that the coroutine frame owns it; a reference to the caller's
    // temporary could dangle once the routine suspends.
    Routine Fetch(std::string url) {
        reply = co_await WebRequest(HttpRequest::Get(std::move(url)));
        ++resumed;
    }
    Routine FetchPicture(std::string url) {
        picture = co_await TextureDownload(std::move(url));
        ++resumed;
    }
};

class WebRequestTest : public ::testing::Test {
protected:
    // Frames on the virtual clock, with real time passing for the loopback server.
    bool StepUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Declared before the harness, so it is destroyed after it and the server outlives the
    // engine's side of any open transfer.
    LoopbackServer server;
    engine::testing::Harness harness;
};

TEST_F(WebRequestTest, RoutineResumesWithTheReplyOnALaterFrame) {
    auto* fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(server.Url("/hello")));
    EXPECT_EQ(fetcher->resumed, 0);  // never inside the call that started it
    ASSERT_TRUE(StepUntil([&] { return fetcher->resumed > 0; }));
    EXPECT_TRUE(fetcher->reply.ok);
    EXPECT_EQ(fetcher->reply.text(), "hello world");
    EXPECT_EQ(fetcher->reply.headers.Get("date"), LoopbackServer::kDate);

    // The counter already stands at 1, so this wait needs a value above 1. A 404 still resumes the
    // routine, with ok false.
    fetcher->StartRoutine(fetcher->Fetch(server.Url("/missing")));
    ASSERT_TRUE(StepUntil([&] { return fetcher->resumed > 1; }));
    EXPECT_FALSE(fetcher->reply.ok);
    EXPECT_EQ(fetcher->reply.status, 404);
}

TEST_F(WebRequestTest, DestroyingTheHostCancelsItsRequest) {
    GameObject* go = GameObject::Create("fetcher");
    auto* fetcher = go->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(server.Url("/slow")));
    harness.Step(3);
    EXPECT_EQ(HttpClient::Shared().pendingCount(), 1u);
    Destroy(go);
    // Destroy is given a frame to take effect before the count is read.
    harness.Step();
    EXPECT_EQ(HttpClient::Shared().pendingCount(), 0u);
    server.Release();
    harness.Step(5);  // nothing resumes a routine whose host is gone
}

TEST_F(WebRequestTest, DeactivatingTheHostCancelsItsRequestToo) {
    GameObject* go = GameObject::Create("fetcher");
    auto* fetcher = go->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(server.Url("/slow")));
    harness.Step();
    go->SetActive(false);
    // No frame runs in between: the cancel has to happen inside SetActive itself. Activating the
    // host again must not revive the routine.
    EXPECT_EQ(HttpClient::Shared().pendingCount(), 0u);
    server.Release();
    go->SetActive(true);
    harness.Step(5);
    EXPECT_EQ(fetcher->resumed, 0);
}

TEST_F(WebRequestTest, PictureDownloadsIntoATexture) {
    engine::testing::TempDir temp;
    Texture source(3, 2);
    // Different colours in opposite corners of a non-square picture expose flipped rows, swapped
    // channels or sides, and lost alpha.
    source.SetPixel32(0, 0, Color32{255, 0, 0, 255});
    source.SetPixel32(2, 1, Color32{0, 0, 255, 128});
    std::string file = (temp.path() / "p.png").string();
    ASSERT_TRUE(source.SavePng(file));
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    server.SetPicture(bytes.str());

    auto* fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->FetchPicture(server.Url("/picture")));
    ASSERT_TRUE(StepUntil([&] { return fetcher->resumed > 0; }));
    ASSERT_TRUE(fetcher->picture.ok()) << fetcher->picture.error;
    EXPECT_EQ(fetcher->picture.texture->width(), 3);
    EXPECT_EQ(fetcher->picture.texture->height(), 2);
    EXPECT_EQ(fetcher->picture.texture->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(fetcher->picture.texture->GetPixel32(2, 1), (Color32{0, 0, 255, 128}));

    // Not a picture, and no reply at all: failures with a reason, never an empty texture.
    for (const char* path : {"/hello", "/missing"}) {
        fetcher->StartRoutine(fetcher->FetchPicture(server.Url(path)));
        // Reading the count after the start is early enough, since a routine never resumes inside
        // the call that started it.
        int before = fetcher->resumed;
        ASSERT_TRUE(StepUntil([&] { return fetcher->resumed > before; }));
        EXPECT_FALSE(fetcher->picture.ok()) << path;
        EXPECT_FALSE(fetcher->picture.error.empty()) << path;
    }
}

}  // namespace
