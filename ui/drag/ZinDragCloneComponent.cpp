/*
 * Overrides the begin and step reactions of ZinDragComponent so that a copy moves and the element
 * stays put. The inherited AfterMove and OnEndDrag still run the drop test, which reads the copy's
 * place through GetPosition. cloner carries the copy from one phase to the next and past the
 * release, until SetCloneNull, the end of ClonerBackAni or the next drag replaces it.
 */
#include "ui/drag/ZinDragCloneComponent.h"

#include "engine/base/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "ui/tween/ZinTweenPos.h"

using engine::GameObject;

namespace {

const bool kRegistered = engine::RegisterComponent<ZinDragCloneComponent, ZinDragComponent>([](auto& type) {
    type.Field("clonerParent", &ZinDragCloneComponent::clonerParent);
    type.Field("clonerNoDragCom", &ZinDragCloneComponent::clonerNoDragCom);
});

}  // namespace

engine::Vector3 ZinDragCloneComponent::GetPosition() const {
    // Falls back to the element itself once the copy is forgotten or destroyed.
    if (GameObject* copy = cloner.Get()) return copy->transform()->position();
    return transform()->position();
}

void ZinDragCloneComponent::OnBeginDrag(engine::PointerEventData& e) {
    if (!CanDrag || !GateAllows()) return;
    engine::Transform* parent = clonerParent.Get();
    if (!parent) {
        engine::LogWarning("ZinDragCloneComponent: clonerParent == null");
        parent = transform()->parent();
    }
    // A copy can remain from the previous drag; cloner is about to be overwritten, and with it the
    // component's only reference to that copy.
    if (GameObject* earlier = cloner.Get()) engine::Destroy(earlier);
    GameObject* copy = engine::Instantiate(gameObject(), parent);
    cloner = copy;
    if (copy) {
        if (auto* own = copy->GetComponent<ZinDragCloneComponent>()) {
            // Without its component the copy cannot start a drag and copy itself in turn.
            if (clonerNoDragCom) {
                engine::Destroy(own);
            } else {
                own->cloneSrc = this;
            }
        }
    }
    OnDragStartEvent.Invoke(e.position);
}

void ZinDragCloneComponent::OnDrag(engine::PointerEventData& e) {
    if (!CanDrag || !GateAllows()) return;
    if (GameObject* copy = cloner.Get()) copy->transform()->SetPosition({e.position.x, e.position.y, 0.0f});
    // Runs after the move, so the drop test measures the copy's new position.
    AfterMove(e.position);
}

void ZinDragCloneComponent::SetCloneNull(bool destroy) {
    if (destroy) {
        if (GameObject* copy = cloner.Get()) engine::Destroy(copy);
    }
    cloner = nullptr;
}

void ZinDragCloneComponent::ClonerBackAni(float sec, std::function<void()> callBack) {
    GameObject* copy = cloner.Get();
    // With no copy there is no flight, and callBack does not run.
    if (!copy) return;
    // References rather than raw pointers, because the copy or the element may be destroyed before
    // the flight ends.
    engine::Ref<GameObject> flying = copy;
    engine::Ref<ZinDragCloneComponent> self = this;
    ZinTweenPos::ToWorld(
        copy, copy->transform()->position(), transform()->position(), sec,
        [flying, self, callBack = std::move(callBack)](ZinTweenBase*) {
            if (ZinDragCloneComponent* me = self.Get()) {
                // cloner may have been cleared or given a newer copy during the flight; a newer
                // one must stay.
                if (me->cloner == flying) me->cloner = nullptr;
            }
            // Runs even when the element is gone, and before the copy is destroyed.
            if (callBack) callBack();
            engine::Destroy(flying);
        },
        0.0f, ZinTweenBase::EaseType::Line);
}
