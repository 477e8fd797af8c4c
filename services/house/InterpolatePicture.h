#pragma once
// Puts a downloaded picture on a raw image, which stays off (its placeholder showing) until the picture came:
// a routine on the view's own object, ending with it; a failed download or a reply that is no picture leaves
// the placeholder.

#include <string>

namespace engine {
class Component;
class RawImage;
}  // namespace engine

class InterpolatePicture {
public:
    static void Load(engine::Component& host, std::string url, engine::RawImage* target);
};
