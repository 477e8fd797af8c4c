/*
 * Wraps a WebRequest and turns its reply into a texture when the routine resumes, so decoding runs
 * in await_resume.
 */
#include "engine/net/TextureDownload.h"

#include "engine/render/Texture.h"

namespace engine {

TextureDownload::TextureDownload(std::string url, HttpClient& client)
    : request_(HttpRequest::Get(std::move(url)), client) {}

TextureResult TextureDownload::await_resume() const { return FromResponse(request_.response()); }

TextureResult TextureDownload::FromResponse(const HttpResponse& response) {
    TextureResult result;
    result.response = response;
    if (!response.ok) {
        result.error = response.error;
        return result;
    }
    std::string error;
    result.texture = Texture::Decode(response.bytes(), &error);
    // A failed decode leaves response.ok true; callers tell success by the texture, which
    // TextureResult::ok() tests.
    if (!result.texture) result.error = error.empty() ? "not a picture" : "not a picture: " + error;
    return result;
}

}  // namespace engine
