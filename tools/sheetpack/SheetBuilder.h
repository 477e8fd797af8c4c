#pragma once
// Turns the manifest into files: sheets (PNG + .sheet.json), one-sprite icon PNGs, sprite catalogues
// and sprite-group files. Every file is written in a fixed order and format, so reruns match byte for byte.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Image.h"
#include "Manifest.h"

namespace sheetpack {

struct PackedSprite {
    std::string sheetPath;
    std::string name;
    Image pixels;  // the trimmed picture, for the contact sheet
};

class SheetBuilder {
public:
    SheetBuilder(std::filesystem::path srcDir, std::filesystem::path outDir)
        : srcDir_(std::move(srcDir)), outDir_(std::move(outDir)) {}

    // Writes everything; false with a reason at the first failure.
    bool Build(const Manifest& manifest, std::string& error);

    // Paths of the written files relative to the output folder, in writing order.
    const std::vector<std::string>& written() const { return written_; }
    const std::vector<PackedSprite>& sprites() const { return sprites_; }

private:
    bool BuildSheet(const SheetSpec& sheet, std::string& error);
    bool BuildIcon(const IconSpec& icon, std::string& error);
    bool WriteCatalogues(const Manifest& manifest, std::string& error);
    bool WriteGroupFiles(const Manifest& manifest, std::string& error);
    bool WriteText(const std::string& relPath, const std::string& text, std::string& error);

    std::filesystem::path srcDir_;
    std::filesystem::path outDir_;
    std::vector<std::string> written_;
    std::vector<PackedSprite> sprites_;
};

}  // namespace sheetpack
