#pragma once
// The outcome of one request, handed to the completion callback on the polling thread.

#include <cstdint>
#include <span>
#include <string>

#include "engine/net/HttpHeaders.h"

namespace engine {

struct HttpResponse {
    // True only for a completed transfer with a 2xx status; everything else carries an error text.
    bool ok = false;
    // The HTTP status, 0 when no reply arrived (time-out, refusal, DNS or TLS failure).
    int status = 0;
    std::string error;
    HttpHeaders headers;
    // The reply body; bytes as received (text for text replies). Kept for failed statuses too.
    std::string body;
    // The URL of the last hop after redirects.
    std::string finalUrl;

    const std::string& text() const { return body; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
};

}  // namespace engine
