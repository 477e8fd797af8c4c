#pragma once
// A loopback time page whose replies carry the Date header of the instant the test set, so the network clock
// reads that time; and the steps that make the clock read it.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "core/web/NetTimeMgr.h"
#include "tests/core/web/WebTestServer.h"

class DateServer {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    DateServer() {
        server_.set_keep_alive_max_count(1);
        server_.Get("/time", [this](const httplib::Request&, httplib::Response& res) {
            const std::time_t t = seconds_.load();
            std::tm tm{};
            gmtime_r(&t, &tm);
            char date[64];
            std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &tm);
            res.set_header("Date", date);
            res.set_content("time", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~DateServer() {
        server_.stop();
        thread_.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }
    void Set(TimePoint t) { seconds_ = std::chrono::system_clock::to_time_t(t); }

    // The network clock asks again and reads t.
    bool Read(engine::testing::Harness& harness, TimePoint t) {
        Set(t);
        NetTimeMgr* clock = NetTimeMgr::inst();
        const double before = clock->getNetTimeMoment;
        const bool had = clock->IsGetedNetTime();
        clock->GetNetTime();
        return StepUntilAnswered(harness, [&] {
            return clock->IsGetedNetTime() && (!had || clock->getNetTimeMoment != before) &&
                   clock->netWorkTime == std::chrono::time_point_cast<std::chrono::system_clock::duration>(t);
        });
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<std::time_t> seconds_{0};
};
