#pragma once
// PNG output through libpng, stored for fast loading: no row filters and a light deflate level. The
// flat-coloured pictures compress as well that way, and the app inflates them about twice as fast.

#include <filesystem>
#include <string>

#include "Image.h"

namespace sheetpack {

class PngFile {
public:
    static bool Save(const Image& image, const std::filesystem::path& file, std::string& error);
};

}  // namespace sheetpack
