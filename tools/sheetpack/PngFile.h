#pragma once
// PNG output through SDL_image.

#include <filesystem>
#include <string>

#include "Image.h"

namespace sheetpack {

class PngFile {
public:
    static bool Save(const Image& image, const std::filesystem::path& file, std::string& error);
};

}  // namespace sheetpack
