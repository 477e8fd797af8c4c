#pragma once
// The weight game's level bands, read from the packaged level file. Puzzles the weight view cannot show are
// dropped when the file is read, each logged with its band and index, so every puzzle handed out fits:
// 1 to 3 balances, 1 to 3 things a pan, at most 4 different things, the answer among them and every id
// below the number of pictures.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "games/math/weight/WeightGameLvls.h"

class WeightLvlMgr : public SingerObject<WeightLvlMgr> {
public:
    static constexpr std::string_view BaseDataPath = "lvls_Weight";
    static constexpr int kMaxBalances = 3;
    static constexpr int kMaxPan = 3;
    static constexpr int kMaxThings = 4;
    // The pictures of things in the weight layout; an id is an index into them.
    static constexpr int kIconCount = 12;

    std::vector<WeightLvlDataPtr> lvls;

    // Reads the level file again. A missing or empty file leaves one empty band; one that does not parse
    // leaves none. Both are logged.
    void Init(int pictureCount = kIconCount);
    // The band clamped to the bands there are; none when there is no band.
    WeightLvlDataPtr GetBigLvlDat(int band) const;
    // A puzzle of the band, drawn uniformly; none when the band has none.
    WeightLvlUnitDataPtr GetLvlDataRandom(int band) const;

    // Why the view cannot show the puzzle; empty when it can.
    static std::string CheckPuzzle(const WeightLvlUnitData& puzzle, int pictureCount);
    // The text as level bands, without the puzzles the view cannot show; none when the text does not parse
    // or has no band list.
    static std::optional<WeightGameLvls> Parse(std::string_view text, int pictureCount);
};
