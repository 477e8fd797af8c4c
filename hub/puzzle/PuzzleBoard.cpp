/*
 * Works out the puzzle on plain numbers. Cells run row by row from the top left, so index / count
 * is the row and index % count the column, and a tile is home when its number equals its list
 * index. NewOrder makes such a list, the position methods turn indices into coordinates, and the
 * win test reads the list back.
 */
#include "hub/puzzle/PuzzleBoard.h"

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"

PuzzleBoard::Grid PuzzleBoard::GridOf(GameType type) {
    switch (type) {
        case GameType::Easy:
            return {3, 330, 0, 0};
        case GameType::Normal:
            // The offset centres what TilePosition returns: four columns of 247 run from -247 to
            // 494, whose middle is 123.5, hence -123.
            return {4, 247, -123, 123};
        case GameType::Hard:
            return {5, 198, -198, 198};
    }
    engine::LogError(engine::Concat("PuzzleBoard: no grid for difficulty ", static_cast<int>(type), ", Easy used"));
    return {3, 330, 0, 0};
}

std::vector<int> PuzzleBoard::NewSeries(std::vector<int> pictures) {
    UtilsCollections::getRandomFromArray(pictures);
    if (pictures.size() > static_cast<std::size_t>(kPictures)) pictures.resize(kPictures);
    return pictures;
}

std::vector<int> PuzzleBoard::NewOrder(int count, const Shuffle& shuffle) {
    std::vector<int> order = UtilsCollections::GetSortIntArray(count * count);
    // With fewer than three cells the loop's test would read past the end.
    if (order.size() < 3) return order;
    // Only the first three cells are looked at: a grid with the rest home is accepted.
    do {
        if (shuffle) {
            shuffle(order);
        } else {
            UtilsCollections::getRandomFromArray(order);
        }
    } while (order[0] == 0 && order[1] == 1 && order[2] == 2);
    return order;
}

PuzzleBoard::Point PuzzleBoard::TilePosition(int index, int count, int width, int height) {
    const int column = index % count;
    const int row = index / count;
    return {static_cast<float>(column * width - width), static_cast<float>(height - row * height)};
}

PuzzleBoard::Point PuzzleBoard::PicturePosition(int tile, int count, int width, int height) {
    const int column = tile % count;
    const int row = tile / count;
    // Tile 5 of a 4 x 4 grid has home column 1 and row 1, so at size 247 the picture goes to
    // (-370, 370); 247 / 2 is cut to 123.
    return {static_cast<float>(-(width / 2) - column * width), static_cast<float>(row * height + height / 2)};
}

bool PuzzleBoard::IsSolved(const std::vector<int>& nums) {
    return FirstMisplaced(nums) < 0;
}

int PuzzleBoard::FirstMisplaced(const std::vector<int>& nums) {
    for (std::size_t i = 0; i < nums.size(); ++i)
        if (nums[i] != static_cast<int>(i)) return static_cast<int>(i);
    return -1;
}
