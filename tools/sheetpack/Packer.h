#pragma once
// Places rectangles on the smallest power-of-two sheet that holds them all (skyline, bottom-left rule), then cuts
// the sheet's height to the rows they use: decoded sheets cost memory by the row, and the engine's textures neither
// repeat nor mipmap, so the height need not be a power of two. The result depends only on the sizes and their
// order, so reruns give the same sheet.

#include <cstddef>
#include <vector>

namespace sheetpack {

struct Size {
    int w = 0;
    int h = 0;
};

struct Placement {
    int x = 0;
    int y = 0;  // from the top of the sheet
};

class Packer {
public:
    // `padding` pixels are kept free between neighbours and below the lowest rectangle; sheetW is a power of two,
    // sheetH a multiple of 4 no taller than the power of two it was packed on. False when nothing up to
    // maxSize x maxSize fits.
    static bool Pack(const std::vector<Size>& sizes, int padding, int maxSize, std::vector<Placement>& out,
                     int& sheetW, int& sheetH);

private:
    static bool TryPack(const std::vector<Size>& sizes, const std::vector<std::size_t>& order, int padding, int sheetW,
                        int sheetH, std::vector<Placement>& out);
};

}  // namespace sheetpack
