/*
 * Lets a routine await an HTTP reply. Awaiting sends the request, the completion fills a shared
 * State, and the routine's wait condition watches its done flag.
 */
#include "engine/net/WebRequest.h"

namespace engine {

WebRequest::WebRequest(HttpRequest request, HttpClient& client)
    : request_(std::move(request)), client_(&client), state_(std::make_shared<State>()) {}

// The source is left with id 0 and no state, so its destructor cancels nothing.
WebRequest::WebRequest(WebRequest&& o) noexcept
    : request_(std::move(o.request_)), client_(o.client_), state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}

WebRequest::~WebRequest() { Cancel(); }

void WebRequest::Send() {
    if (id_ != 0 || !state_ || state_->done) return;
    // Captures the state and not this, so the object may move while the request runs.
    id_ = client_->Send(request_, [state = state_](const HttpResponse& r) {
        state->response = r;
        state->done = true;
    });
}

void WebRequest::Cancel() {
    if (id_ != 0 && state_ && !state_->done) client_->Cancel(id_);
    // With the id cleared and no reply stored, Send can start the request anew.
    id_ = 0;
}

bool WebRequest::done() const { return state_ && state_->done; }

const HttpResponse& WebRequest::response() const {
    static const HttpResponse kPending = [] {
        HttpResponse r;
        r.error = "request not finished";
        return r;
    }();
    return done() ? state_->response : kPending;
}

bool WebRequest::await_ready() {
    Send();
    return done();
}

void WebRequest::await_suspend(Routine::Handle h) {
    detail::SetWait(h, WaitKind::Until, 0, [state = state_] { return state->done; });
}

}  // namespace engine
