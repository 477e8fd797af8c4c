#pragma once
// A loopback time page whose replies carry the Date header of the instant the test set, and the steps that
// make the network clock read it.

#include <chrono>
#include <string>

#include "core/web/NetTimeMgr.h"
#include "tests/core/web/WebTestServer.h"

class DateServer {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    std::string Url() const { return server_.Url("/clock"); }
    void Set(TimePoint t) { server_.SetClock(t); }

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
    WebTestServer server_;
};
