#pragma once
// The tile-swap puzzle's rules without the scene: the grid of each difficulty, a series of pictures, the
// shuffled cell order, where a tile and its slice of the picture go, the win test and the hint pair.
// Tiles are numbered by their home cell: the cell order lists, per list index, the tile shown there.

#include <functional>
#include <vector>

class PuzzleBoard {
public:
    enum class GameType { Easy = 0, Normal = 1, Hard = 2 };

    struct Grid {
        int count = 3;    // cells per side
        int size = 330;   // cell width and height in UI units
        float listX = 0;  // the list view's local position, which centres the tiles
        float listY = 0;
    };
    struct Point {
        float x = 0;
        float y = 0;
        bool operator==(const Point&) const = default;
    };

    static constexpr int kPictures = 10;

    // The grid of a difficulty; an unknown one is logged and plays as Easy.
    static Grid GridOf(GameType type);
    // The first ten of a shuffled copy of the pictures: a series in order.
    static std::vector<int> NewSeries(std::vector<int> pictures);
    // Shuffles a list in place; the app's one shuffle unless a test hands its own.
    using Shuffle = std::function<void(std::vector<int>&)>;
    // 0..n*n-1 shuffled, drawn again while its first three cells hold tiles 0, 1 and 2.
    static std::vector<int> NewOrder(int count, const Shuffle& shuffle = {});
    // Local position of the tile at list index i (tile centre; the list's offset centres the grid).
    static Point TilePosition(int index, int count, int width, int height);
    // Local position inside a tile of the whole picture (top-left pivot) so that cell k shows through it.
    static Point PicturePosition(int tile, int count, int width, int height);
    // Every list index holds the tile of that number.
    static bool IsSolved(const std::vector<int>& nums);
    // The first list index whose tile is not home, -1 when none.
    static int FirstMisplaced(const std::vector<int>& nums);
};
