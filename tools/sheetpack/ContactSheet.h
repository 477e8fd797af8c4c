#pragma once
// A look-at-it overview: every packed sprite scaled into a 128 px cell on a checkerboard, each sheet
// starting a new row. A development aid, not content.

#include <filesystem>
#include <string>
#include <vector>

#include "SheetBuilder.h"

namespace sheetpack {

class ContactSheet {
public:
    static bool Write(const std::vector<PackedSprite>& sprites, int cell, const std::filesystem::path& file,
                      std::string& error);
};

}  // namespace sheetpack
