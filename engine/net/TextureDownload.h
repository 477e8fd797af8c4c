#pragma once
// A picture fetched over HTTP and decoded (PNG or JPEG) into a texture, awaited by a routine:
//
//   TextureResult icon = co_await TextureDownload(url);
//   if (icon.texture) image->SetTexture(icon.texture);
//
// Cancelled with the waiting routine, like WebRequest. A reply that is not a picture fails with an error text.

#include <memory>
#include <string>

#include "engine/net/WebRequest.h"

namespace engine {

class Texture;

struct TextureResult {
    std::shared_ptr<Texture> texture;  // null on failure
    std::string error;
    HttpResponse response;
    bool ok() const { return texture != nullptr; }
};

class TextureDownload {
public:
    explicit TextureDownload(std::string url, HttpClient& client = HttpClient::Shared());

    bool await_ready() { return request_.await_ready(); }
    void await_suspend(Routine::Handle h) { request_.await_suspend(h); }
    TextureResult await_resume() const;

    // Decodes a finished reply; shared with callers that fetched the bytes themselves.
    static TextureResult FromResponse(const HttpResponse& response);

private:
    WebRequest request_;
};

}  // namespace engine
