/*
 * Sends GET and POST requests and records what each callback delivers. An empty address is
 * answered inside the call, while requests that go to the network are answered on a later frame,
 * after the harness has been stepped. Into binds a callback to an Answer, which the tests then
 * inspect.
 */
#include <string>

#include "WebFixture.h"
#include "core/web/UtilsWebRequest.h"

namespace {

// Texts are copied out during the callback, so nothing needs the handler afterwards. The called
// flag tells a request that failed from one that has not answered.
struct Answer {
    bool called = false;
    bool ok = false;
    std::string error;
    bool hadHandler = false;
    std::string text;
    std::string asked;
};

UtilsWebRequest::CallBack Into(Answer& a) {
    // Holds the answer by reference, so the Answer has to outlive its request.
    return [&a](bool ok, const std::string& error, const UtilsWebRequest::DownloadHandler* handler) {
        a.called = true;
        a.ok = ok;
        a.error = error;
        a.hadHandler = handler != nullptr;
        if (handler) {
            a.text = handler->text();
            // The /hello page sends the X-Ask request header back as X-Asked. Looking it up in
            // lower case shows that the case of a header name does not matter.
            a.asked = handler->headers.Get("x-asked");
        }
    };
}

class UtilsWebRequestTest : public WebFixture {};

TEST_F(UtilsWebRequestTest, EmptyUrlAnswersAtOnce) {
    Answer get, post;
    UtilsWebRequest::Get("", Into(get));
    UtilsWebRequest::Post("", "a=1", Into(post));
    // No frame has been stepped, so the callbacks must have run inside Get and Post themselves.
    for (const Answer* a : {&get, &post}) {
        EXPECT_TRUE(a->called);
        EXPECT_FALSE(a->ok);
        EXPECT_EQ(a->error, "url == null");
        EXPECT_FALSE(a->hadHandler);
    }
}

TEST_F(UtilsWebRequestTest, EveryRequestAnswersOnALaterFrame) {
    UtilsWebRequest::SetTimeoutsForTests(1.0, 0.5);
    Answer hello, missing, slow, refused, post, form;
    UtilsWebRequest::Get(server.Url("/hello"), Into(hello),
                         [](engine::HttpRequest& r) { r.headers.emplace_back("X-Ask", "front call"); });
    UtilsWebRequest::Get(server.Url("/nowhere/table/Android/Google/NetParams.txt"), Into(missing));
    UtilsWebRequest::Get(server.Url("/slow"), Into(slow));
    UtilsWebRequest::Get(WebTestServer::RefusedUrl("/hello"), Into(refused));
    UtilsWebRequest::Post(server.Url("/echo"), "a=1&b=two", Into(post));
    UtilsWebRequest::PostOriel(server.Url("/echo"), {{"name", "Ana Lee"}}, Into(form));
    // Even a quick loopback reply must not call back before a frame is stepped.
    EXPECT_FALSE(hello.called);
    ASSERT_TRUE(StepUntilAnswered(*harness, [&] {
        return hello.called && missing.called && slow.called && refused.called && post.called && form.called;
    }));
    // Released only after all have answered; any earlier, the slow page could still reply and
    // succeed.
    server.Release();

    EXPECT_TRUE(hello.ok);
    EXPECT_EQ(hello.text, "hello");
    EXPECT_EQ(hello.asked, "front call");
    EXPECT_TRUE(hello.error.empty());
    for (const Answer* failed : {&missing, &slow, &refused}) {
        EXPECT_FALSE(failed->ok);
        EXPECT_FALSE(failed->error.empty());
        // A failed request still hands over a handler, unlike one with an empty address.
        EXPECT_TRUE(failed->hadHandler);
    }
    EXPECT_NE(missing.error.find("404"), std::string::npos) << missing.error;
    EXPECT_TRUE(post.ok);
    // The server prints each form field it parsed on its own line, so this shows the body arrived
    // as a form and not as plain text.
    EXPECT_NE(post.text.find("a=1\nb=two\n"), std::string::npos) << post.text;
    EXPECT_NE(form.text.find("name=Ana Lee"), std::string::npos) << form.text;
}

}  // namespace
