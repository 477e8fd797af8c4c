/*
 * Keeps a line image stretched between two transforms by moving two markers onto them in
 * LateUpdate.
 */
#include "games/puzzle/dragline/LinkLineComponent.h"

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/puzzle/dots/LinkLineUtil.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LinkLineComponent>([](auto& type) {
    type.Field("p1", &LinkLineComponent::p1);
    type.Field("p2", &LinkLineComponent::p2);
    type.Field("tf1", &LinkLineComponent::tf1);
    type.Field("tf2", &LinkLineComponent::tf2);
    type.Field("img", &LinkLineComponent::img);
    type.Field("lineWidth", &LinkLineComponent::lineWidth);
});
}  // namespace

void LinkLineComponent::SetLink(engine::Transform* from, engine::Transform* to) {
    tf1 = from;
    tf2 = to;
    // Laid at once, so a new link does not show the old line until the next LateUpdate.
    LateUpdate();
}

void LinkLineComponent::LateUpdate() {
    engine::Transform* a = tf1.Get();
    engine::Transform* b = tf2.Get();
    engine::Transform* m1 = p1.Get();
    engine::Transform* m2 = p2.Get();
    if (!a || !b || !m1 || !m2) return;
    // World positions go in and local ones are read back: the markers turn the followed places,
    // which may have other parents, into coordinates of the markers' own parent.
    m1->SetPosition(a->position());
    m2->SetPosition(b->position());
    LinkLineUtil::Link(img.Get(), m1->localPosition(), m2->localPosition(), kWidth);
}
