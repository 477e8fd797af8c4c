/*
 * Runs HTTP requests on libcurl's multi interface without threads of its own. Send only queues a
 * Transfer; Poll starts queued ones while slots are free, lets libcurl move data through OnHeader
 * and OnBody, and passes ended ones to Finish. A Transfer is owned by transfers_ while queued or
 * running, then by finished_, then by delivering_ while completions run. Nothing here locks, so
 * calls on one client belong on one thread.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/net/CurlLibrary.h"

namespace engine {

// Held by unique_ptr because libcurl keeps raw pointers into it: the callbacks' user pointer, the
// error buffer and the POST body. Moving the owner between containers leaves those addresses
// unchanged.
struct HttpClient::Transfer {
    RequestId id = 0;
    HttpRequest request;
    Completion done;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string statusLine;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool cancelled = false;
};

namespace {

constexpr long kMaxRedirects = 8;

// The negated test also catches NaN, so zero, negative and non-finite values take the fallback.
// The floor of 1 matters because libcurl reads 0 as "use the default": 0.0004 s rounds to 0 ms and
// becomes 1, while 2.5 s gives 2500.
long Millis(double seconds, double fallback) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) seconds = fallback;
    return std::max(1L, static_cast<long>(std::lround(seconds * 1000.0)));
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    size_t n = size * count;
    // The full count is returned even when the bytes are dropped; libcurl treats a smaller one as
    // a write error and aborts the transfer.
    if (!t->request.headersOnly) t->response.body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // A new reply in the chain (redirect, 100 Continue): only the last one's headers count.
        t->response.headers.Clear();
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        // Kept without its line end, as Finish may use it as the error text.
        t->statusLine = std::string(line);
    } else {
        t->response.headers.AddLine(line);
    }
    return n;
}

}  // namespace

HttpClient::HttpClient(int maxConnections) : HttpClient(maxConnections, CurlLibrary::Shared()) {}

// At least one connection is allowed; with a limit of 0, StartQueued would never start anything.
HttpClient::HttpClient(int maxConnections, CurlLibrary& library)
    : library_(library), maxConnections_(std::max(1, maxConnections)) {
    library_.StartLoading();
}

HttpClient::~HttpClient() {
    Disconnect();
    library_.WaitForLoader();
}

// Tries once and remembers the outcome, failure included: later calls just report whether multi_
// exists, until Disconnect resets connected_.
bool HttpClient::Connect() {
    if (connected_) return multi_ != nullptr;
    connected_ = true;
    curl_ = library_.Api();
    if (!curl_) return false;
    CURLM* multi = curl_->multi_init();
    if (!multi) {
        LogError("Http: curl_multi_init failed; requests will fail");
        return false;
    }
    curl_->multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(maxConnections_));
    curl_->multi_setopt(multi, CURLMOPT_MAXCONNECTS, static_cast<long>(maxConnections_));
    multi_ = multi;
    return true;
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion done) {
    auto t = std::make_unique<Transfer>();
    t->id = nextId_++;
    t->request = std::move(request);
    t->done = std::move(done);
    RequestId id = t->id;
    if (t->request.url.empty()) {
        // Delivered by the next Poll like any other failure, never from inside Send.
        t->response.error = "empty URL";
        finished_.push_back(std::move(t));
        return id;
    }
    queue_.push_back(id);
    transfers_.emplace(id, std::move(t));
    return id;
}

// A queued or running transfer is released and erased at once. A finished one is only flagged,
// because Poll may be walking delivering_ at that moment and holds a reference into it.
bool HttpClient::Cancel(RequestId id) {
    auto it = transfers_.find(id);
    if (it != transfers_.end()) {
        Release(*it->second);
        transfers_.erase(it);
        std::erase(queue_, id);
        return true;
    }
    for (auto* list : {&finished_, &delivering_}) {
        for (auto& t : *list) {
            if (t->id == id && !t->cancelled) {
                t->cancelled = true;
                return true;
            }
        }
    }
    return false;
}

void HttpClient::CancelAll() {
    for (auto& [id, t] : transfers_) Release(*t);
    transfers_.clear();
    queue_.clear();
    for (auto& t : finished_) t->cancelled = true;
    for (auto& t : delivering_) t->cancelled = true;
}

// CancelAll comes first because the easy handles must leave the multi handle before it is cleaned
// up.
void HttpClient::Disconnect() {
    CancelAll();
    if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
    connected_ = false;
}

bool HttpClient::IsPending(RequestId id) const {
    if (transfers_.contains(id)) return true;
    auto waiting = [id](const auto& t) { return t->id == id && !t->cancelled; };
    return std::any_of(finished_.begin(), finished_.end(), waiting) ||
           std::any_of(delivering_.begin(), delivering_.end(), waiting);
}

// A request whose completion is running no longer counts, since Poll sets its flag before the
// call.
std::size_t HttpClient::pendingCount() const {
    auto waiting = [](const auto& t) { return !t->cancelled; };
    return transfers_.size() + std::count_if(finished_.begin(), finished_.end(), waiting) +
           std::count_if(delivering_.begin(), delivering_.end(), waiting);
}

void HttpClient::Poll() {
    if (polling_) {
        LogError("Http: Poll called from inside a completion; ignored");
        return;
    }
    polling_ = true;
    StartQueued();
    // Read after StartQueued, which may have just created the multi handle.
    auto* multi = static_cast<CURLM*>(multi_);
    if (multi && running_ > 0) {
        int stillRunning = 0;
        curl_->multi_perform(multi, &stillRunning);
        // Freed slots take the next requests at once; they make progress from the next Poll.
        if (CollectFinished() > 0) StartQueued();
    }
    // Completions may send or cancel requests; a completion cancelling one later in the batch stops it.
    delivering_.swap(finished_);
    // New sends from a completion go to queue_ or finished_, so this vector does not grow during
    // the loop; they are handled by a later Poll.
    for (std::size_t i = 0; i < delivering_.size(); ++i) {
        Transfer& t = *delivering_[i];
        if (t.cancelled) continue;
        t.cancelled = true;  // delivered: a later Cancel reports false
        if (t.done) t.done(t.response);
    }
    delivering_.clear();
    polling_ = false;
}

// Finish frees the easy handle, and the message does not outlive it, so the result code is passed
// by value and msg is not touched afterwards.
std::size_t HttpClient::CollectFinished() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::size_t count = 0;
    int left = 0;
    while (CURLMsg* msg = curl_->multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        Finish(*t, msg->data.result);
        ++count;
    }
    return count;
}

// A failed start takes no slot, so the loop goes on to the next id. Without libcurl the whole
// queue therefore moves to finished_ in one call, each request with its error text.
void HttpClient::StartQueued() {
    while (!queue_.empty() && running_ < static_cast<std::size_t>(maxConnections_)) {
        RequestId id = queue_.front();
        queue_.pop_front();
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        if (!Start(*it->second)) {
            finished_.push_back(std::move(it->second));
            transfers_.erase(it);
        }
    }
}

bool HttpClient::Start(Transfer& t) {
    if (!Connect()) {
        // A null curl_ means the library itself is unavailable; otherwise it was the multi handle
        // that could not be made.
        t.response.error = curl_ ? "could not start HTTP" : "HTTP unavailable: libcurl could not be loaded";
        return false;
    }
    auto* multi = static_cast<CURLM*>(multi_);
    CURL* easy = curl_->easy_init();
    if (!easy) {
        t.response.error = "could not create a transfer";
        return false;
    }
    t.easy = easy;
    const HttpRequest& r = t.request;
    const auto setopt = curl_->easy_setopt;
    setopt(easy, CURLOPT_URL, r.url.c_str());
    setopt(easy, CURLOPT_PRIVATE, &t);
    setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    // Keeps libcurl from using signals for time-outs, which does not mix with a threaded process.
    setopt(easy, CURLOPT_NOSIGNAL, 1L);
    setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes libcurl require that the certificate matches the host name.
    setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(r.connectTimeoutSeconds, 10.0));
    setopt(easy, CURLOPT_TIMEOUT_MS, Millis(r.totalTimeoutSeconds, 30.0));
    setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    setopt(easy, CURLOPT_WRITEDATA, &t);
    setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    setopt(easy, CURLOPT_HEADERDATA, &t);
    for (const auto& [name, value] : r.headers) {
        std::string line = name + ": " + value;
        // libcurl copies the line, so the temporary string may go; the returned pointer is the
        // list's head and has to be stored back.
        t.headerList = curl_->slist_append(t.headerList, line.c_str());
    }
    if (r.method == HttpRequest::Method::Post) {
        setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets a body with zero bytes go out whole. libcurl does not copy
        // POSTFIELDS, so the body has to stay unchanged in the Transfer until the end.
        setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
        if (!r.contentType.empty()) {
            std::string line = "Content-Type: " + r.contentType;
            t.headerList = curl_->slist_append(t.headerList, line.c_str());
        }
    }
    if (t.headerList) setopt(easy, CURLOPT_HTTPHEADER, t.headerList);
    if (curl_->multi_add_handle(multi, easy) != CURLM_OK) {
        curl_->easy_cleanup(easy);
        t.easy = nullptr;
        t.response.error = "could not start the transfer";
        return false;
    }
    ++running_;
    return true;
}

// Reads everything it needs from the easy handle before Release frees it; finalUrl points into
// that handle and is copied. A transfer that completes with 404 still fails here, with a text such
// as "HTTP/1.1 404 Not Found".
void HttpClient::Finish(Transfer& t, int curlCode) {
    HttpResponse& resp = t.response;
    long status = 0;
    curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    char* finalUrl = nullptr;
    curl_->easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &finalUrl);
    if (finalUrl) resp.finalUrl = finalUrl;
    resp.status = static_cast<int>(status);
    if (curlCode != CURLE_OK) {
        resp.ok = false;
        // libcurl fills the buffer only for some errors, so an empty one falls back to the general
        // text for the code.
        resp.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : curl_->easy_strerror(static_cast<CURLcode>(curlCode));
    } else if (status < 200 || status > 299) {
        resp.ok = false;
        resp.error = !t.statusLine.empty() ? t.statusLine : Concat("HTTP status ", status);
    } else {
        resp.ok = true;
    }
    Release(t);
    auto it = transfers_.find(t.id);
    if (it != transfers_.end()) {
        finished_.push_back(std::move(it->second));
        transfers_.erase(it);
    }
}

// Can be called on a queued transfer, which has neither handle nor list, and again on a released
// one. running_ drops only along with an easy handle, matching the increment in Start.
void HttpClient::Release(Transfer& t) {
    if (t.easy) {
        curl_->multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
        curl_->easy_cleanup(t.easy);
        t.easy = nullptr;
        --running_;
    }
    if (t.headerList) {
        curl_->slist_free_all(t.headerList);
        t.headerList = nullptr;
    }
}

}  // namespace engine
