#include "core/web/UtilsWebRequest.h"

#include <optional>

#include "core/entry/SingletonRegistry.h"
#include "core/entry/ThreadAsynManager.h"
#include "engine/net/WebRequest.h"

namespace {

struct Timeouts {
    double connect = 0;
    double total = 0;
};

std::optional<Timeouts>& TestTimeouts() {
    static std::optional<Timeouts> timeouts;
    return timeouts;
}

}  // namespace

void UtilsWebRequest::SetTimeoutsForTests(double connectSeconds, double totalSeconds) {
    if (!TestTimeouts()) SingletonRegistry::Track([] { TestTimeouts().reset(); });
    TestTimeouts() = Timeouts{connectSeconds, totalSeconds};
}

void UtilsWebRequest::Get(std::string_view url, CallBack callBack, RequestFrontCall requestFrontCall) {
    Send(engine::HttpRequest::Get(std::string(url)), std::move(callBack), std::move(requestFrontCall));
}

void UtilsWebRequest::Post(std::string_view url, std::string_view form, CallBack callBack,
                           RequestFrontCall requestFrontCall) {
    Send(engine::HttpRequest::PostEncoded(std::string(url), std::string(form)), std::move(callBack),
         std::move(requestFrontCall));
}

void UtilsWebRequest::PostOriel(std::string_view url, const std::vector<std::pair<std::string, std::string>>& form,
                                CallBack callBack, RequestFrontCall requestFrontCall) {
    Send(engine::HttpRequest::PostForm(std::string(url), form), std::move(callBack), std::move(requestFrontCall));
}

void UtilsWebRequest::Send(engine::HttpRequest request, CallBack callBack, RequestFrontCall requestFrontCall) {
    if (request.url.empty()) {
        if (callBack) callBack(false, "url == null", nullptr);
        return;
    }
    if (const auto& t = TestTimeouts()) {
        request.connectTimeoutSeconds = t->connect;
        request.totalTimeoutSeconds = t->total;
    }
    ThreadAsynManager::inst()->StartRoutine(
        [request = std::move(request), callBack = std::move(callBack),
         requestFrontCall = std::move(requestFrontCall)]() mutable -> engine::Routine {
            if (requestFrontCall) requestFrontCall(request);
            engine::HttpResponse reply = co_await engine::WebRequest(std::move(request));
            if (!callBack) co_return;
            if (reply.ok) {
                callBack(true, std::string(), &reply);
            } else {
                callBack(false, reply.error, &reply);
            }
        });
}
