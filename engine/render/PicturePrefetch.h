#pragma once
// Decodes the pictures a layout's sprites, sheets and textures need, all at once on worker threads (one per
// picture, at most one per core), and caches them on the main thread before the layout is built, so the build
// finds them loaded instead of decoding them one after another. Only what the build would load is decoded:
// pictures of assets not loaded yet, found by the loaders' own rules (SpriteSources). A picture that fails
// to decode is left out; the build then meets it as it would have and logs the error where it always did.
// JPEG files are left to the build too: SDL_image is not thread-safe.

#include <vector>

#include "engine/resources/LayoutLoader.h"

namespace engine {

class PicturePrefetch {
public:
    // The layout loader's prefetch (see LayoutLoader::SetPrefetch); the render module installs it.
    static void Run(const std::vector<NamedAsset>& assets);
};

}  // namespace engine
