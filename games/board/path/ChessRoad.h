#pragma once
// The road of a race board: its cells in playing order (a piece at 1-based position p stands on grids[p - 1])
// with the board's jump, stop and again positions, all set in the board's layout. Lookups answer through the
// road's plain data (ChessRoadData), the very queries the rules use, so the two never disagree.

#include <optional>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "games/board/common/ChessRoadData.h"
#include "games/board/path/ChessComponent.h"

class ChessRoad : public engine::Component {
    ENGINE_COMPONENT(ChessRoad)

public:
    int maxDice = 6;
    // Cells a row of a serpentine board (SetSnakeRoad only).
    int w = 0;
    std::vector<engine::Ref<engine::Transform>> grids;
    std::vector<ChessJumpPath> jumpPaths;
    std::vector<int> stopPaths;
    std::vector<int> againPaths;
    // Where the board stands in the window's board area.
    engine::Vector3 parentOffset;
    engine::Ref<engine::Transform> gridParent;

    // The first cell's parent, taken on first use.
    engine::Transform* GetGridParent();
    engine::Transform* GetGrid(int i) const;
    // The cells after 0-based cell cur (-1: off the road) over step cells; see ChessRoadData::GetRoadPath.
    virtual std::optional<ChessCells> GetRoadPath(int cur, int step, bool canMoveNoRoad) const;
    bool IsAgainPath(int pos) const;
    bool IsNeedStop(int pos) const;
    // The cell the first jump starting at pos lands on, or null.
    engine::Transform* GetCurCanJump(int pos) const;
    int GetCurJumpPos(int pos) const;
    // grids = the road object's children in child order.
    void GetAllChilds();
    // Every odd row of w children runs backwards; nothing for w of 0.
    void SetSnakeRoad();
    // The road as plain data for the rules (no ring).
    ChessRoadData ToData() const;

private:
    ChessCells CellsOf(const std::vector<int>& cells) const;
};
