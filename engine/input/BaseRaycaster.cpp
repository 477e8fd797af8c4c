/*
 * Keeps the list of enabled raycasters: each adds itself once on enable and removes itself on
 * disable, and both steps also drop references to destroyed ones.
 */
#include "engine/input/BaseRaycaster.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Built at the first call, so it does not depend on the initialization order of other statics.
std::vector<Ref<BaseRaycaster>>& Registered() {
    static std::vector<Ref<BaseRaycaster>> raycasters;
    return raycasters;
}

const bool kRegistered = RegisterComponent<BaseRaycaster>();

}  // namespace

void BaseRaycaster::OnEnable() {
    auto& list = Registered();
    std::erase_if(list, [](const Ref<BaseRaycaster>& r) { return !r; });
    if (std::find(list.begin(), list.end(), Ref<BaseRaycaster>(this)) == list.end()) list.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase_if(Registered(), [this](const Ref<BaseRaycaster>& r) { return !r || r.Get() == this; });
}

const std::vector<Ref<BaseRaycaster>>& BaseRaycaster::all() { return Registered(); }

}  // namespace engine
