#pragma once
// The counting-cube view ("gameCube"): the pile drawn from cube copies under cubeParent, layer by layer
// (rows), each column a run of cubes toward the front, and 4, 6 or 8 consecutive text answers in a grid.
// A cube of row r, column c and place i along its column stands at x = xOffset (c - i),
// y = zoffset r - yoffset (c + i).

#include <memory>
#include <vector>

#include "engine/base/Vector2.h"
#include "games/math/cube/CalCubeMgr.h"
#include "games/math/view/BaseGameUI.h"

namespace engine {
class GridLayoutGroup;
class Sprite;
}  // namespace engine

class CalCubeGameUI : public BaseGameUI {
    ENGINE_COMPONENT(CalCubeGameUI)

public:
    std::vector<std::shared_ptr<engine::Sprite>> srces;
    engine::Ref<engine::GameObject> src;
    engine::Ref<engine::Transform> cubeParent;
    engine::Vector2 ansWH4{300, 130};
    engine::Vector2 ansWH6{220, 130};
    engine::Vector2 ansWH8{170, 120};
    // The pile's scale by its size (the most of rows, columns and height), from size 1; at least two entries.
    std::vector<float> scaleCountMax;
    engine::Ref<engine::GridLayoutGroup> gg;
    bool FanXuCube = false;
    float xOffset = 50;
    float yoffset = 25;
    float zoffset = 56;

    // The cubes shown now.
    int shownCubes() const { return shownCubes_; }
    // Where a cube of the pile stands under cubeParent.
    engine::Vector2 CubePosition(int row, int column, int place) const;
    void ShowPile(const CalCubeMgr::Pile& pile);

protected:
    void DoAwake() override;
    void doSetData() override;
    void _setQuesion(const CalGameDataPtr& data) override;

private:
    int shownCubes_ = 0;
};
