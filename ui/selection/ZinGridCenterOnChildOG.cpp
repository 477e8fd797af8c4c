/*
 * Makes a scrolled grid settle on whole cells. Awake takes over the scroll view and measures the
 * cell step and centring offset that the other methods rely on. A drag stops the running tween;
 * its release turns the grid's position or the pointer's travel into an index, and MoveTo tweens
 * the grid there. CurIndex ties these together: it names the cell last aimed at, even while the
 * grid is still moving.
 */
#include "ui/selection/ZinGridCenterOnChildOG.h"

#include <cmath>

#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/tween/ZinTweenPos.h"

using Self = ZinGridCenterOnChildOG;

// Explicit specialisations must be declared before any use that would instantiate the template, so
// these stay above the registration of dir, posType and checkIndexType.
template <>
struct engine::EnumNames<Self::DirType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Self::DirType> kNames[] = {{"Horizontal", Self::DirType::Horizontal},
                                                                       {"Vertical", Self::DirType::Vertical}};
};
template <>
struct engine::EnumNames<Self::PosType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Self::PosType> kNames[] = {{"Middle", Self::PosType::Middle},
                                                                       {"Forward", Self::PosType::Forward}};
};
template <>
struct engine::EnumNames<Self::CheckIndexType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Self::CheckIndexType> kNames[] = {
        {"Default", Self::CheckIndexType::Default}, {"DragOffset", Self::CheckIndexType::DragOffset}};
};

namespace {
const bool kRegistered = engine::RegisterComponent<Self>([](engine::TypeBuilder<Self>& type) {
    type.Field("scroll", &Self::scroll);
    type.Field("gridLayout", &Self::gridLayout);
    type.Field("moveTime", &Self::moveTime);
    type.Field("dir", &Self::dir);
    type.Field("posType", &Self::posType);
    type.Field("checkIndexType", &Self::checkIndexType);
    type.Field("dragOffset", &Self::dragOffset);
    type.Field("isCanTriggerDrag", &Self::isCanTriggerDrag);
});
}  // namespace

void Self::Awake() {
    if (!scroll) scroll = GetComponent<engine::ScrollRect>();
    engine::ScrollRect* sr = scroll.Get();
    if (!sr || sr->gameObject() != gameObject()) {
        engine::LogError("ZinGridCenterOnClick需要和ScrollRect同一个对象");
        return;
    }
    sr->movementType = engine::ScrollRect::MovementType::Unrestricted;
    sr->SetDecelerationRate(0.0f);
    if (!gridLayout) gridLayout = GetComponentInChildren<engine::GridLayoutGroup>(true);
    engine::GridLayoutGroup* grid = gridLayout.Get();
    if (!grid) {
        engine::LogError("ZinGridCenterOnClick需要使用GridLayoutGroup组件");
        return;
    }
    gridTransform = dynamic_cast<engine::RectTransform*>(grid->transform());
    engine::RectTransform* gt = gridTransform.Get();
    if (!gt) return;
    parentTransform = dynamic_cast<engine::RectTransform*>(gt->parent());
    // MoveTo and RawIndex treat the grid's position as that of its top-left corner, which holds
    // only with this pivot.
    gt->SetPivot({0.0f, 1.0f});
    const engine::Vector2 cell = grid->cellSize();
    const engine::Vector2 parentSize = parentTransform ? parentTransform->rect().size() : engine::Vector2{0, 0};
    // Measured once, so later changes to the cell, spacing or parent size are not picked up. A
    // parent of 800 x 600 with cells of 200 x 100 gives (300, 250); with a horizontal spacing of
    // 20 the step is 220.
    centerV2 = {(parentSize.x - cell.x) / 2.0f, (parentSize.y - cell.y) / 2.0f};
    size = dir == DirType::Horizontal ? cell.x + grid->spacing().x : cell.y + grid->spacing().y;
    tween = UtilsGameObject::MayComponent<ZinTweenPos>(gt->gameObject());
    ready_ = true;
}

void Self::Start() {
    // After a failed Awake, ready_ is false and nothing moves.
    if (ready_) MoveTo(0);
}

void Self::OnBeginDrag(engine::PointerEventData& eventData) { downPos = eventData.position; }

void Self::OnDrag(engine::PointerEventData& eventData) {
    StopMove();
    if (OnDragEvent) OnDragEvent(eventData.position);
}

int Self::RawIndex(engine::Vector2 pointer) const {
    if (checkIndexType == CheckIndexType::DragOffset) {
        // Positive means a drag to the right or downward, which goes back one cell. With
        // dragOffset 50, a press at x = 400 released at 330 gives -70 and so the next cell;
        // exactly 50 either way stays put.
        const float d = dir == DirType::Horizontal ? pointer.x - downPos.x : downPos.y - pointer.y;
        if (d > static_cast<float>(dragOffset)) return CurIndex - 1;
        if (d < -static_cast<float>(dragOffset)) return CurIndex + 1;
        return CurIndex;
    }
    // A zero step cannot place the grid: the index stays.
    engine::RectTransform* gt = gridTransform.Get();
    if (size == 0.0f || !gt) return CurIndex;
    const engine::Vector3 p = gt->localPosition();
    float raw = 0.0f;
    // Inverts MoveTo's formula, with 0.5 added so that truncation picks the nearest cell. With
    // centre 300 and step 220, a grid at x = -200 gives 500 / 220 + 0.5 = 2.77, hence cell 2. The
    // result can lie outside the grid; OnEndDrag limits it.
    if (dir == DirType::Horizontal) {
        raw = posType == PosType::Middle ? (centerV2.x - p.x) / size + 0.5f : 0.5f - p.x / size;
    } else {
        raw = posType == PosType::Middle ? (p.y + centerV2.y) / size + 0.5f : p.y / size + 0.5f;
    }
    return static_cast<int>(std::trunc(raw));
}

void Self::OnEndDrag(engine::PointerEventData& eventData) {
    if (!tween || !isCanTriggerDrag) return;
    // Counted afresh on each release, so cells switched on or off since the last drag are
    // respected.
    childCount = 0;
    if (engine::RectTransform* gt = gridTransform.Get())
        for (int k = 0; k < gt->childCount(); ++k)
            if (gt->GetChild(k)->gameObject()->activeSelf()) ++childCount;
    int index = RawIndex(eventData.position);
    if (index < 0) index = 0;
    // Applied after the lower limit, so a grid with no active child ends with index -1.
    if (index > childCount - 1) index = childCount - 1;
    CurIndex = index;
    MoveTo(index);
    // Runs as soon as MoveTo returns and does not wait for the tween's callback.
    if (OnDragEndEvent) OnDragEndEvent(index);
}

// The index is taken as given, without limits, and CurIndex changes even when there is no tween to
// run. With centre 300 and step 220, index 2 aims at x = -140; the axis that is not paged goes to
// 0.
void Self::MoveTo(int index) {
    CurIndex = index;
    ZinTweenPos* tw = tween.Get();
    engine::RectTransform* gt = gridTransform.Get();
    if (!tw || !gt) return;
    const float step = size * static_cast<float>(index);
    engine::Vector3 target{0, 0, 0};
    if (dir == DirType::Horizontal) {
        target.x = posType == PosType::Middle ? centerV2.x - step : -step;
    } else {
        target.y = posType == PosType::Middle ? step - centerV2.y : step;
    }
    // The callback may outlive this component, so it holds a Ref and checks it. It reports
    // CurIndex as it stands then, not the index passed in here.
    engine::Ref<Self> self(this);
    tw->To(gt->localPosition(), target, moveTime,
           [self](ZinTweenBase*) {
               if (Self* pager = self.Get(); pager && pager->OnGridCeneterEvent)
                   pager->OnGridCeneterEvent(pager->CurIndex);
           },
           0.0f);
}

// CurIndex keeps the interrupted move's target, so a DragOffset release counts from that cell.
void Self::StopMove() {
    if (ZinTweenPos* tw = tween.Get(); tw && tw->isPlaying()) tw->Stop();
}
