/*
 * Computes how large a list's content must be and writes it to the layout group's rectangle.
 * Refresh derives one cell's step from the kind of group, multiplies it by the item count or the
 * number of lines, and keeps the step in cellWidth and cellHeight.
 */
#include "ui/lists/ZinGrid.h"

#include <algorithm>

#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/HorizontalLayoutGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinGrid>(
    [](engine::TypeBuilder<ZinGrid>& type) { type.Field("columnLimit", &ZinGrid::columnLimit); });
}  // namespace

void ZinGrid::Refresh(engine::LayoutGroup* group, int count) {
    if (!group || group->destroyed()) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(group->transform());
    if (!rt) return;
    cellWidth = group->minWidth();
    cellHeight = group->minHeight();
    // Starts from the present size, so a row changes only its width, a column only its height, and
    // another kind of group keeps both.
    engine::Vector2 size = rt->rect().size();
    if (auto* h = dynamic_cast<engine::HorizontalLayoutGroup*>(group)) {
        cellWidth += h->spacing();
        // The step includes a spacing but the last cell has none after it: with minWidth 100,
        // spacing 10 and 3 items, 110 x 3 - 10 = 320.
        size.x = cellWidth * static_cast<float>(count) - h->spacing();
    } else if (auto* v = dynamic_cast<engine::VerticalLayoutGroup*>(group)) {
        cellHeight += v->spacing();
        size.y = cellHeight * static_cast<float>(count) - v->spacing();
    } else if (auto* g = dynamic_cast<engine::GridLayoutGroup*>(group)) {
        cellWidth = g->cellSize().x + g->spacing().x;
        cellHeight = g->cellSize().y + g->spacing().y;
        // Rounds up to whole lines: with columnLimit 3, 6 items give 5 / 3 + 1 = 2 lines and 7
        // give 6 / 3 + 1 = 3. No items still count as one line, and a limit of zero or less skips
        // the division.
        const int lines = (columnLimit > 0 ? std::max(count - 1, 0) / columnLimit : 0) + 1;
        if (g->startAxis() == engine::GridLayoutGroup::Axis::Horizontal) {
            size = {cellWidth * static_cast<float>(columnLimit), cellHeight * static_cast<float>(lines)};
        } else {
            size = {cellWidth * static_cast<float>(lines), cellHeight * static_cast<float>(columnLimit)};
        }
    }
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}
