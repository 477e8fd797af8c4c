#pragma once
// A real HTTP server on 127.0.0.1 and a free port, run on its own thread for the length of a test.
// "/slow" holds its reply until Release() (or five seconds), so a time-out test ends without waiting.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine::testing {

class LoopbackServer {
public:
    static constexpr const char* kDate = "Tue, 15 Nov 1994 08:12:31 GMT";
    static constexpr std::size_t kLargeSize = 6 * 1024 * 1024 + 17;

    LoopbackServer() {
        // One request per connection: a client keeping connections open would hold up stop().
        server_.set_keep_alive_max_count(1);
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", kDate);
            res.set_header("X-Mixed-Case", "yes");
            res.set_content("hello world", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(5), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(LargeBody(), "application/octet-stream");
        });
        // Announces a body, sends a piece of it and drops the connection.
        server_.Get("/close", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;
                sink.write("partial", 7);
                return true;
            });
        });
        server_.Get("/picture", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.set_content(picture_, "image/png");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string out = "type=" + req.get_header_value("Content-Type") + "\n";
            for (const auto& [key, value] : req.params) out += key + "=" + value + "\n";
            out += "body=" + req.body;
            res.set_content(out, "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The socket listens from here on; connections wait in the backlog until the thread accepts them.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the accept loop runs, so wait for it.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        Release();
        server_.stop();
        thread_.join();
    }

    void Release() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

    // The bytes "/picture" serves.
    void SetPicture(std::string bytes) {
        std::lock_guard lock(mutex_);
        picture_ = std::move(bytes);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

    static std::string LargeBody() {
        std::string body(kLargeSize, '\0');
        for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + (i * 7) % 26);
        return body;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::string picture_;
};

}  // namespace engine::testing
