/*
 * Shows one balance by picking, for each pan, the layout variant made for its number of things.
 * SetData only stores the weight in the beam; the caller starts the tilt with PlayTw afterwards.
 */
#include "games/math/weight/BalanceWrap.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/math/weight/BalanceComponent.h"
#include "games/math/weight/BalanceThing.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BalanceWrap>([](engine::TypeBuilder<BalanceWrap>& type) {
    type.Field("balance", &BalanceWrap::balance);
    type.Field("thing1s", &BalanceWrap::thing1s);
    type.Field("thing2s", &BalanceWrap::thing2s);
});
}  // namespace

void BalanceWrap::SetData(const std::vector<std::shared_ptr<engine::Sprite>>& left,
                          const std::vector<std::shared_ptr<engine::Sprite>>& right, WeightType weight) {
    // Everything is hidden first, because a reused balance may still show the two-thing pan of an
    // earlier question when one thing is due.
    for (const auto* side : {&thing1s, &thing2s})
        for (const auto& variant : *side)
            if (BalanceThing* t = variant.Get()) t->gameObject()->SetActive(false);
    ShowSide(thing1s, left);
    ShowSide(thing2s, right);
    if (BalanceComponent* beam = balance.Get()) beam->weight = weight;
}

void BalanceWrap::ShowSide(const std::vector<engine::Ref<BalanceThing>>& variants,
                           const std::vector<std::shared_ptr<engine::Sprite>>& pictures) {
    // Leaves an empty pan hidden, and keeps size() - 1 below from wrapping round.
    if (pictures.empty()) return;
    if (pictures.size() > variants.size()) {
        engine::LogError(engine::Concat("BalanceWrap: no pan for ", pictures.size(), " things"));
        return;
    }
    // Two pictures take variants[1].
    if (BalanceThing* t = variants[pictures.size() - 1].Get()) {
        t->gameObject()->SetActive(true);
        t->SetIcons(pictures);
    }
}
