/*
 * Works out where a list's content must stand for one item to take item 0's place, then tweens it
 * there or sets it at once; both ways share TargetOf and do nothing when it fails.
 */
#include "ui/lists/ZinListViewExt.h"

#include "engine/gui/RectTransform.h"
#include "ui/lists/ZinListView.h"
#include "ui/tween/ZinTweenPos.h"

namespace {

// The content's local position that brings item index to item 0's place; false when it cannot be had.
bool TargetOf(ZinListView* listView, int index, engine::Vector3& target) {
    if (!listView || listView->destroyed() || !listView->content) return false;
    ZinListItem* first = listView->GetItem(0);
    ZinListItem* wanted = listView->GetItem(index);
    if (!first || !wanted) return false;
    // The offset from the wanted item to item 0 is itself the content's new position: item 0 at y
    // -50 and the wanted item at y -350 give 300, and index 0 gives zero.
    target = first->transform()->localPosition() - wanted->transform()->localPosition();
    return true;
}

}  // namespace

void ZinListViewExt::MoveTo(ZinListView* listView, int index) {
    engine::Vector3 target;
    if (!TargetOf(listView, index, target)) return;
    engine::GameObject* content = listView->content->gameObject();
    ZinTweenPos::To(content, content->transform()->localPosition(), target, kMoveSeconds, {}, 0.0f,
                    ZinTweenBase::SpaceType::Local, ZinTweenBase::EaseType::EaseIn);
}

void ZinListViewExt::SetTo(ZinListView* listView, int index) {
    engine::Vector3 target;
    if (!TargetOf(listView, index, target)) return;
    listView->content->SetLocalPosition(target);
}

void ZinListViewExt::StopMove(ZinListView* listView) {
    if (!listView || listView->destroyed()) return;
    if (auto* tween = listView->GetComponent<ZinTweenPos>()) tween->Stop();
}
