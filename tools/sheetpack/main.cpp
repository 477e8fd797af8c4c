// brambly_sheetpack: rasterises the SVG sources named by a manifest and writes the sprite sheets,
// icon pictures, sprite catalogues and sprite-group files. Prints each written path (relative to the
// output folder) on its own line.
//
//   brambly_sheetpack --manifest content/src/sheets.json --src content/src --out content [--contact file.png]

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ContactSheet.h"
#include "Manifest.h"
#include "SheetBuilder.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "sheetpack: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifestPath, srcDir, outDir, contactPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--manifest") manifestPath = argv[i + 1];
        else if (key == "--src") srcDir = argv[i + 1];
        else if (key == "--out") outDir = argv[i + 1];
        else if (key == "--contact") contactPath = argv[i + 1];
        else return Fail("unknown option " + key);
    }
    if (manifestPath.empty() || srcDir.empty() || outDir.empty()) {
        return Fail("usage: brambly_sheetpack --manifest FILE --src DIR --out DIR [--contact FILE.png]");
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return Fail(std::string("no PNG support: ") + IMG_GetError());

    sheetpack::Manifest manifest;
    std::string error;
    if (!sheetpack::Manifest::Load(manifestPath, manifest, error)) return Fail(error);
    sheetpack::SheetBuilder builder(srcDir, outDir);
    const bool built = builder.Build(manifest, error);
    for (const std::string& path : builder.written()) std::printf("%s\n", path.c_str());
    if (!built) return Fail(error);
    if (!contactPath.empty() && !sheetpack::ContactSheet::Write(builder.sprites(), 128, contactPath, error)) {
        return Fail(error);
    }
    TTF_Quit();
    IMG_Quit();
    return 0;
}
