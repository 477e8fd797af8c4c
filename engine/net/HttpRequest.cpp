/*
 * Builds GET and form POST requests as plain values, sending nothing. PostForm escapes its fields
 * through the shared libcurl and hands the joined text to PostEncoded, which sets method and
 * content type.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/CurlLibrary.h"

namespace engine {
namespace {

// Empty without libcurl; the request then fails when sent, so the lost fields are never seen.
std::string Escape(const std::string& text) {
    // Waits for the library if it is still loading, so PostForm can block.
    const CurlApi* curl = CurlLibrary::Shared().Api();
    char* escaped = curl ? curl->easy_escape(nullptr, text.data(), static_cast<int>(text.size())) : nullptr;
    if (!escaped) return {};
    std::string out(escaped);
    // The text was allocated by libcurl and has to go back through its own free.
    curl->free(escaped);
    return out;
}

constexpr const char* kFormType = "application/x-www-form-urlencoded";

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The '=' makes the body non-empty after the first field, even one with an empty name, so
        // later fields get their separator: a=1&b=2.
        if (!body.empty()) body += '&';
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return PostEncoded(std::move(url), std::move(body));
}

HttpRequest HttpRequest::PostEncoded(std::string url, std::string encodedForm) {
    HttpRequest r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.body = std::move(encodedForm);
    r.contentType = kFormType;
    return r;
}

}  // namespace engine
