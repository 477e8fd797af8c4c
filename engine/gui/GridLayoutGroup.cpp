/*
 * Computes how many columns and rows of equal cells a group needs and puts each child into its
 * cell. The two calculation methods turn the child count and the constraint into sizes for the
 * parent layout, and the two set methods share SetCellsAlongAxis, which works from the final
 * rectangle. The steps must run in order: horizontal calculation, horizontal set, vertical
 * calculation, vertical set, because a flexible grid derives its rows from the width already
 * given. Valid guards each step, so unusable settings move no child.
 */
#include "engine/gui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

using Grid = GridLayoutGroup;

template <>
struct EnumNames<Grid::Corner> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Grid::Corner> kNames[] = {{"UpperLeft", Grid::Corner::UpperLeft},
                                                                      {"UpperRight", Grid::Corner::UpperRight},
                                                                      {"LowerLeft", Grid::Corner::LowerLeft},
                                                                      {"LowerRight", Grid::Corner::LowerRight}};
};

template <>
struct EnumNames<Grid::Axis> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Grid::Axis> kNames[] = {{"Horizontal", Grid::Axis::Horizontal},
                                                                    {"Vertical", Grid::Axis::Vertical}};
};

template <>
struct EnumNames<Grid::Constraint> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Grid::Constraint> kNames[] = {
        {"Flexible", Grid::Constraint::Flexible},
        {"FixedColumnCount", Grid::Constraint::FixedColumnCount},
        {"FixedRowCount", Grid::Constraint::FixedRowCount}};
};

namespace {

const bool kRegistered = RegisterComponent<Grid, LayoutGroup>([](TypeBuilder<Grid>& t) {
    t.Property<Grid::Corner>("startCorner", &Grid::startCorner, &Grid::SetStartCorner);
    t.Property<Grid::Axis>("startAxis", &Grid::startAxis, &Grid::SetStartAxis);
    t.Property<Vector2>("cellSize", &Grid::cellSize, &Grid::SetCellSize);
    t.Property<Vector2>("spacing", &Grid::spacing, &Grid::SetSpacing);
    t.Property<Grid::Constraint>("constraint", &Grid::constraint, &Grid::SetConstraint);
    t.Property<int>("constraintCount", &Grid::constraintCount, &Grid::SetConstraintCount);
});

// Whole cells of a step that fit in a length (a cell needs no spacing after the last).
int CellsThatFit(float length, float cell, float spacing) {
    // One spacing is added to the length because the last cell needs none: 320 units with cells of
    // 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps a rounding error from losing a cell
    // that fits exactly, and at least one cell is reported however short the length is.
    const float step = cell + spacing;
    if (step <= 0.0f) return INT_MAX;
    return std::max(1, int(std::floor((length + spacing + 0.001f) / step)));
}

int CeilDiv(int a, int b) {
    // Rounds up for positive b, so 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3 lines; no
    // children need 0.
    return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

bool GridLayoutGroup::Valid() {
    const bool zeroCell = cellSize_.x <= 0.0f || cellSize_.y <= 0.0f;
    const bool badCount = constraint_ != Constraint::Flexible && constraintCount_ < 1;
    if (!zeroCell && !badCount) return true;
    // The flag is not cleared here when the settings become valid again, so a later bad setting on
    // the same group stays silent.
    if (!warned_) {
        warned_ = true;
        LogError(Concat("GridLayoutGroup: \"", transform()->GetPath(), "\" has ",
                        zeroCell ? "a zero cell size" : "a constraint count below 1", "; nothing is laid out"));
    }
    return false;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step runs before rectChildren_ is counted; the vertical calculation reads the same
    // list without calling the base.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = int(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (!Valid()) {
        // Nothing to lay out.
    } else if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square block: 10 children
        // prefer ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = int(std::ceil(std::sqrt(double(count))));
    }
    // Each column counts one spacing and the surplus one is taken off: padding 20 and 3 columns of
    // 100 with spacing 10 give 20 + 330 - 10 = 340.
    const float h = float(padding().horizontal());
    SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          h + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = int(rectChildren_.size());
    int minRows = 0;
    if (!Valid()) {
        // Nothing to lay out.
    } else if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The rows follow from the current width, so this must run after the horizontal set step.
        // At width 340 with padding 20, cells of 100 and spacing 10, 3 columns fit and 7 children
        // need 3 rows.
        const RectTransform* rt = rectTransform();
        const float width = rt ? rt->rect().width : 0.0f;
        minRows = CeilDiv(count, CellsThatFit(width - float(padding().horizontal()), cellSize_.x, spacing_.x));
    }
    const float v = float(padding().vertical());
    const float space = v + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const RectTransform* rt = rectTransform();
    // The empty check also protects the clamps below, whose upper bound would otherwise be 0,
    // under their lower bound of 1.
    if (!rt || rectChildren_.empty() || !Valid()) return;
    const int count = int(rectChildren_.size());
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = std::max(1, CeilDiv(count, cellsX));
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = std::max(1, CeilDiv(count, cellsY));
    } else {
        cellsX = CellsThatFit(rt->rect().width - float(padding().horizontal()), cellSize_.x, spacing_.x);
        cellsY = CellsThatFit(rt->rect().height - float(padding().vertical()), cellSize_.y, spacing_.y);
    }
    // Relies on the order of Corner: odd values are the right corners and values from 2 up the
    // lower ones, so LowerRight (3) gives 1 and 1. Reordering the enum would break this.
    const int cornerX = int(startCorner_) % 2;
    const int cornerY = int(startCorner_) / 2;
    // perLine is the number of cells filled before moving to the next line; usedX and usedY are
    // the cells the alignment counts, so empty columns or rows do not shift the block. With 4
    // children, 3 fixed columns and a vertical start axis, there are 2 rows per line and just 2
    // columns are used.
    int perLine = 0, usedX = 0, usedY = 0;
    if (startAxis_ == Axis::Horizontal) {
        perLine = cellsX;
        usedX = std::clamp(cellsX, 1, count);
        usedY = std::clamp(cellsY, 1, CeilDiv(count, perLine));
    } else {
        perLine = cellsY;
        usedY = std::clamp(cellsY, 1, count);
        usedX = std::clamp(cellsX, 1, CeilDiv(count, perLine));
    }
    const Vector2 required{usedX * cellSize_.x + (usedX - 1) * spacing_.x,
                           usedY * cellSize_.y + (usedY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells per line, child 4 lands at x 1, y 1 when filling rows; filling columns
        // swaps the two.
        int x = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
        // Starting from the right or the bottom mirrors the index within the used cells: with
        // usedX 3, column 0 becomes 2 and column 1 stays.
        if (cornerX == 1) x = usedX - 1 - x;
        if (cornerY == 1) y = usedY - 1 - y;
        // The horizontal step places the columns (so what is inside a cell knows its width); the vertical step
        // places both, as the rows may depend on a height set after the horizontal step.
        SetChildAlongAxis(*rectChildren_[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        if (axis == 1) SetChildAlongAxis(*rectChildren_[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace engine
