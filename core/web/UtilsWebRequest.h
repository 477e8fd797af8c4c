#pragma once
// Web requests as routines on the ThreadAsynManager host: nothing blocks, and every request answers on
// the main thread with (ok, error text, reply). A reply counts as ok only with a 2xx status; time-outs,
// refusals, DNS and TLS failures and other statuses answer (false, the error, the reply so far).
//
//   UtilsWebRequest::Get(url, [](bool ok, const std::string& error, const UtilsWebRequest::DownloadHandler* reply) {
//       if (ok) Use(reply->text());
//   });

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

class UtilsWebRequest {
public:
    // The reply: its text and headers (header names compare without regard to case).
    using DownloadHandler = engine::HttpResponse;
    // handler is none only for a request that was never sent (an empty url).
    using CallBack = std::function<void(bool ok, const std::string& error, const DownloadHandler* handler)>;
    // Adjusts the request before it is sent.
    using RequestFrontCall = std::function<void(engine::HttpRequest& request)>;

    // An empty url answers (false, "url == null", none) at once.
    static void Get(std::string_view url, CallBack callBack, RequestFrontCall requestFrontCall = {});
    // A POST of text that is already URL-encoded form data.
    static void Post(std::string_view url, std::string_view form, CallBack callBack,
                     RequestFrontCall requestFrontCall = {});
    // A POST of named form fields.
    static void PostOriel(std::string_view url, const std::vector<std::pair<std::string, std::string>>& form,
                          CallBack callBack, RequestFrontCall requestFrontCall = {});

    // Test-only: shorter time-outs for every later request, so a slow-server test ends in a second. The
    // singleton reset point of the tests restores the engine's defaults.
    static void SetTimeoutsForTests(double connectSeconds, double totalSeconds);

private:
    static void Send(engine::HttpRequest request, CallBack callBack, RequestFrontCall requestFrontCall);
};
