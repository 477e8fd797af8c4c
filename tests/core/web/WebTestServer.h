#pragma once
// A loopback HTTP server for the web tests, on 127.0.0.1 and a free port, with replies the test sets:
//   /<case>/table/Android/<platform>/NetParams.txt   the switch list of that case
//   /date/<kind>                                      an empty reply with the Date header of that kind
//   /clock                                            a reply whose Date header is the instant SetClock gave
//   /echo                                             the method, form fields and body sent
//   /slow                                             answers only when released
// and the engine stepped on real time until an answer came.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/testing/Harness.h"

class WebTestServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool slow = false;
    };

    WebTestServer() {
        // One request a connection, so stopping never waits for an idle keep-alive. The wait for that request
        // is generous: on a loaded machine the client can take over a second to send it after connecting.
        server_.set_keep_alive_max_count(1);
        server_.set_keep_alive_timeout(10);
        server_.Get(R"(/(\w+)/table/Android/(\w+)/NetParams.txt)",
                    [this](const httplib::Request& req, httplib::Response& res) {
                        Reply reply;
                        {
                            std::lock_guard lock(mutex_);
                            auto it = lists_.find(req.matches[1].str() + "/" + req.matches[2].str());
                            if (it == lists_.end()) {
                                res.status = 404;
                                return;
                            }
                            reply = it->second;
                        }
                        if (reply.slow) HoldUntilReleased();
                        res.status = reply.status;
                        res.set_content(reply.body, "text/plain");
                    });
        server_.Get(R"(/date/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
            std::string kind = req.matches[1].str();
            if (kind == "gmt") res.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
            if (kind == "offset") res.set_header("Date", "Tue, 15 Nov 1994 16:12:31 +08:00");
            if (kind == "lower") res.set_header("date", "Tue, 15 Nov 1994 08:12:31 GMT");
            if (kind == "bad") res.set_header("Date", "sometime on a Tuesday");
            if (kind == "year0") res.set_header("Date", "Sat, 01 Jan 0000 00:00:00 GMT");
            res.set_content("the body of a time page", "text/plain");
        });
        server_.Get("/clock", [this](const httplib::Request&, httplib::Response& res) {
            const std::time_t t = clock_.load();
            std::tm tm{};
            gmtime_r(&t, &tm);
            char date[64];
            std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &tm);
            res.set_header("Date", date);
            res.set_content("the body of a time page", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string out = "type=" + req.get_header_value("Content-Type") + "\n";
            for (const auto& [key, value] : req.params) out += key + "=" + value + "\n";
            out += "body=" + req.body;
            res.set_content(out, "text/plain");
        });
        server_.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Asked", req.get_header_value("X-Ask"));
            res.set_content("hello", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            HoldUntilReleased();
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~WebTestServer() {
        Release();
        server_.stop();
        thread_.join();
    }

    void SetList(const std::string& caseName, Reply reply, const std::string& platform = "Google") {
        std::lock_guard lock(mutex_);
        lists_[caseName + "/" + platform] = std::move(reply);
    }

    // What /clock answers, to the second.
    void SetClock(std::chrono::system_clock::time_point t) { clock_ = std::chrono::system_clock::to_time_t(t); }

    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        releasedSignal_.notify_all();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // A loopback address where nothing listens: a port the system just handed out and took back.
    static std::string RefusedUrl(const std::string& path) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + path;
    }

private:
    // No time limit: a loaded machine can take longer than any limit to reach the step that needs the answer
    // still held. The destructor releases, so stopping never waits on a held reply.
    void HoldUntilReleased() {
        std::unique_lock lock(mutex_);
        releasedSignal_.wait(lock, [this] { return released_; });
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable releasedSignal_;
    bool released_ = false;
    std::map<std::string, Reply> lists_;
    std::atomic<std::time_t> clock_{0};
};

// Steps frames, letting real time pass for the network, until done() or five real seconds.
inline bool StepUntilAnswered(engine::testing::Harness& harness, const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        harness.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
