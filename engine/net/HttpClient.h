#pragma once
// HTTP on libcurl's multi interface, driven by Poll() from the main loop; nothing blocks once libcurl is loaded
// (see CurlLibrary: the first Poll with a request to start waits for its background load). Without libcurl
// every request fails with an error text.
// Completions run inside Poll(), on the polling thread, once per request; a cancelled request gets none.
// A reply counts as success only with a 2xx status; time-outs, refusals, DNS and TLS errors and other statuses
// fail with an error text. Requests beyond the connection limit wait in order and start as slots free up;
// a request's time-outs count from its start.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class CurlLibrary;
struct CurlApi;

class HttpClient {
public:
    using RequestId = std::uint64_t;  // 0 is never a request
    using Completion = std::function<void(const HttpResponse&)>;

    static constexpr int kDefaultMaxConnections = 4;

    explicit HttpClient(int maxConnections = kDefaultMaxConnections);
    // Starts loading the library at once; it must outlive the client.
    HttpClient(int maxConnections, CurlLibrary& library);
    // Drops every request without calling its completion; waits for a library load it started.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the main loop polls each frame.
    static HttpClient& Shared();

    RequestId Send(HttpRequest request, Completion done);
    // Stops a request; its completion will not run. False when the id is unknown or already delivered.
    bool Cancel(RequestId id);
    void CancelAll();
    // CancelAll, and frees libcurl's handles and connections (the next request makes them again). Due before
    // exit for a client that lives until then: the TLS library cleans up in its exit handlers.
    void Disconnect();

    // Moves transfers on and delivers finished ones. Cheap when idle.
    void Poll();

    bool IsPending(RequestId id) const;
    // Internal: one request's state, named here for libcurl's callbacks.
    struct Transfer;

    std::size_t pendingCount() const;  // queued + running + finished but not yet delivered
    std::size_t runningCount() const { return running_; }

private:
    // Takes the library and makes the multi handle on first use; false when either is unavailable.
    bool Connect();
    void StartQueued();
    std::size_t CollectFinished();
    bool Start(Transfer& t);
    void Finish(Transfer& t, int curlCode);
    void Release(Transfer& t);

    CurlLibrary& library_;
    const CurlApi* curl_ = nullptr;
    bool connected_ = false;  // Connect() ran
    void* multi_ = nullptr;   // CURLM*
    int maxConnections_;
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;  // queued and running
    std::deque<RequestId> queue_;
    std::vector<std::unique_ptr<Transfer>> finished_;    // waiting for the next delivery
    std::vector<std::unique_ptr<Transfer>> delivering_;  // being delivered by the current Poll
    std::size_t running_ = 0;
    bool polling_ = false;
};

}  // namespace engine
