/*
 * Places the content's children in grid cells by their items' indexes, so an item can take over
 * other data and land in the right cell without a layout group. SetCount sizes the content for the
 * whole list, including data that has no object, and RefreshPos places the children that exist.
 * Both call Init first, so they also work before Awake. With updateRefreshPos set, the placing is
 * repeated on each Update.
 */
#include "ui/lists/ZinListViewPlusLayout.h"

#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/lists/ZinListItem.h"

template <>
struct engine::EnumNames<ZinListViewPlusLayout::Axis> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, ZinListViewPlusLayout::Axis> kNames[] = {
        {"Horizontal", ZinListViewPlusLayout::Axis::Horizontal}, {"Vertical", ZinListViewPlusLayout::Axis::Vertical}};
};

namespace {
const bool kRegistered =
    engine::RegisterComponent<ZinListViewPlusLayout>([](engine::TypeBuilder<ZinListViewPlusLayout>& type) {
        type.Field("updateRefreshPos", &ZinListViewPlusLayout::updateRefreshPos);
        type.Field("cellSize", &ZinListViewPlusLayout::cellSize);
        type.Field("spacing", &ZinListViewPlusLayout::spacing);
        type.Field("aixs", &ZinListViewPlusLayout::aixs);
        type.Field("rowColCount", &ZinListViewPlusLayout::rowColCount);
    });
}  // namespace

void ZinListViewPlusLayout::Init() {
    if (isInit) return;
    isInit = true;
    // An active fitter would overwrite the size that SetCount gives the content.
    if (auto* fitter = GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
    selfTf = dynamic_cast<engine::RectTransform*>(transform());
}

void ZinListViewPlusLayout::SetCount(int n) {
    Init();
    count = n;
    // Forgets the items found so far, so RefreshPos looks up each child again.
    cells.clear();
    engine::RectTransform* rt = selfTf.Get();
    if (!rt) return;
    // Rounds up to whole lines: 7 items at 3 per line give 6 / 3 + 1 = 3. With cells of 100 and
    // spacing 10 that is 330 - 10 = 320, as no gap follows the last line.
    const int lines = (count - 1) / PerLine() + 1;
    const float fl = static_cast<float>(lines);
    const bool vertical = aixs == Axis::Vertical;
    const float width = vertical ? 1.0f : (spacing.x + cellSize.x) * fl - spacing.x;
    const float height = vertical ? (spacing.y + cellSize.y) * fl - spacing.y : 1.0f;
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void ZinListViewPlusLayout::Update() {
    if (updateRefreshPos) RefreshPos();
}

void ZinListViewPlusLayout::RefreshPos() {
    Init();
    engine::Transform* self = transform();
    const int perLine = PerLine();
    for (int k = 0; k < self->childCount(); ++k) {
        engine::Transform* child = self->GetChild(k);
        auto* rt = dynamic_cast<engine::RectTransform*>(child);
        if (!rt) continue;
        const engine::Ref<engine::GameObject> key(child->gameObject());
        auto it = cells.find(key.key());
        // Looked up once per object, even when it has no item; the index is read anew each time
        // because recycling changes it.
        if (it == cells.end()) it = cells.emplace(key.key(), child->GetComponent<ZinListItem>()).first;
        ZinListItem* li = it->second.Get();
        const int idx = li ? li->index : 0;
        const float col = static_cast<float>(idx % perLine);
        const float row = static_cast<float>(idx / perLine);
        if (aixs == Axis::Vertical) {
            // Y grows upwards, hence the minus signs. Index 7 at 3 per line is column 1, row 2:
            // cells of 100 with spacing 10 put it at x 50 + 110 = 160 and y -50 - 220 = -270.
            rt->SetAnchoredPosition({cellSize.x / 2 + (cellSize.x + spacing.x) * col,
                                     -cellSize.y / 2 - (cellSize.y + spacing.y) * row});
        } else {
            rt->SetAnchoredPosition({cellSize.x / 2 + (cellSize.x + spacing.x) * row,
                                     -cellSize.y / 2 - (cellSize.y + spacing.y) * col});
        }
    }
}
