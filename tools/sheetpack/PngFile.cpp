#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace sheetpack {

bool PngFile::Save(const Image& image, const std::filesystem::path& file, std::string& error) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                              image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("cannot wrap pixels: ") + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) error = "cannot write " + file.string() + ": " + IMG_GetError();
    return ok;
}

}  // namespace sheetpack
