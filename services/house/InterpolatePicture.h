#pragma once
// Puts a downloaded picture on a raw image: a routine on the view's own object (it ends with the object), the
// image keeps what it shows when the download fails or the reply is not a picture.

#include <string>

namespace engine {
class Component;
class RawImage;
}  // namespace engine

class InterpolatePicture {
public:
    static void Load(engine::Component& host, std::string url, engine::RawImage* target);
};
