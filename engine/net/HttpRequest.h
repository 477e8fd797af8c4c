#pragma once
// What to send. Built by the caller and handed to HttpClient::Send, which copies it.

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    // Extra request headers ("Name", "value").
    std::vector<std::pair<std::string, std::string>> headers;
    // POST: the body as sent, with its content type.
    std::string body;
    std::string contentType;
    // Skips keeping the reply body (a time read needs only the headers); the transfer still completes.
    bool headersOnly = false;
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;

    static HttpRequest Get(std::string url);
    // A POST of named fields, URL-encoded into the body.
    static HttpRequest PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields);
    // A POST of text that is already URL-encoded form data ("a=1&b=2"), sent as it is.
    static HttpRequest PostEncoded(std::string url, std::string encodedForm);
};

}  // namespace engine
