/*
 * Gathers the texts below the object when a call finds the list empty, then reuses that list, so
 * texts added later are not reached.
 */
#include "ui/widgets/ZinTextOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinTextOG>(
    [](engine::TypeBuilder<ZinTextOG>& type) { type.Field("txts", &ZinTextOG::txts); });
}  // namespace

void ZinTextOG::SetTxt(const std::string& str) {
    if (txts.empty()) {
        for (engine::Text* t : gameObject()->GetComponentsInChildren<engine::Text>(true)) txts.emplace_back(t);
    }
    for (const auto& ref : txts)
        if (engine::Text* t = ref.Get()) t->SetText(str);
}
