#pragma once
// An HTTP request a routine can wait for:
//
//   Routine FetchSwitches() {
//       HttpResponse reply = co_await WebRequest(HttpRequest::Get(url));
//       if (reply.ok) Apply(reply.text());
//   }
//
// The request starts when awaited (or at Send) and the routine resumes on the main thread in the first frame
// after the reply. When the routine ends early (its host object was deactivated or destroyed, or it was
// stopped) the request is cancelled with it.

#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/time/Routine.h"

namespace engine {

class WebRequest {
public:
    explicit WebRequest(HttpRequest request, HttpClient& client = HttpClient::Shared());
    ~WebRequest();
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) = delete;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Starts the request (once); awaiting starts it too.
    void Send();
    void Cancel();
    bool done() const;
    // The reply once done; before that an empty failure.
    const HttpResponse& response() const;

    bool await_ready();
    void await_suspend(Routine::Handle h);
    HttpResponse await_resume() const { return response(); }

private:
    struct State {
        bool done = false;
        HttpResponse response;
    };

    HttpRequest request_;
    HttpClient* client_;
    std::shared_ptr<State> state_;
    HttpClient::RequestId id_ = 0;
};

}  // namespace engine
