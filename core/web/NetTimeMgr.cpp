#include "core/web/NetTimeMgr.h"

#include <algorithm>
#include <cctype>

#include "core/web/HttpDate.h"
#include "core/web/NetSettings.h"
#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered = engine::RegisterComponent<NetTimeMgr>();

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
}  // namespace

std::string NetTimeMgr::url{NetSettings::kNetTimeUrl};
std::string NetTimeMgr::makerTimeUrl{NetSettings::kMakerTimeUrl};

void NetTimeMgr::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

engine::Routine NetTimeMgr::getNetTime() {
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    request.headersOnly = true;
    engine::HttpResponse reply = co_await engine::WebRequest(std::move(request));
    if (!reply.ok) {
        if (OnGetNetTimeFail) OnGetNetTimeFail(reply.error);
        co_return;
    }
    const std::string* date = reply.headers.Find("DATE");
    if (!date || date->empty()) {
        engine::LogError("error,no data");
        co_return;
    }
    std::string reason;
    auto time = FormattingGMT(*date, &reason);
    if (!time) {
        if (OnGetNetTimeFail) OnGetNetTimeFail(reason);
        co_return;
    }
    engine::Log(*date + ",net work time transform：" + HttpDate::LocalText(*time));
    netWorkTime = *time;
    getNetTimeMoment = engine::Time::realtimeSinceStartupAsDouble();
    isGetedNetTime_ = true;
    if (OnGetNetTimeSuccess) OnGetNetTimeSuccess(*time);
}

void NetTimeMgr::GetNetTime() {
    StartRoutine(getNetTime());
}

NetTimeMgr::TimePoint NetTimeMgr::GetNowTime() const {
    if (!isGetedNetTime_) return engine::WallClock::Now();
    auto elapsed = std::chrono::duration<double>(engine::Time::realtimeSinceStartupAsDouble() - getNetTimeMoment);
    return netWorkTime + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

std::optional<NetTimeMgr::TimePoint> NetTimeMgr::FormattingGMT(std::string_view gmt, std::string* reason) {
    std::string text(gmt);
    std::optional<TimePoint> time;
    std::string why;
    const bool offsetForm = Contains(text, "+0");
    if (offsetForm) {
        for (auto at = text.find("GMT"); at != std::string::npos; at = text.find("GMT")) text.erase(at, 3);
    }
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (Contains(upper, "GMT")) {
        time = HttpDate::ParseGmt(text, &why);
    } else if (offsetForm) {
        time = HttpDate::ParseOffset(text, &why);
    }
    // The other forms of HTTP dates (RFC 850, asctime, other zones) through the general reading.
    if (!time) time = HttpDate::ParseAny(text, &why);
    if (time) return time;
    why = "\"" + std::string(gmt) + "\" " + why;
    engine::LogError("time conver error:" + why);
    if (reason) *reason = why;
    return std::nullopt;
}
