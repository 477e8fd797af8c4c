/*
 * Rebuilds a drop-down's options from strings, finding the drop-down on first use so that callers
 * need not call Init themselves.
 */
#include "ui/selection/ZinPopList.h"

#include "engine/gui/Dropdown.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinPopList>(
    [](engine::TypeBuilder<ZinPopList>& type) { type.Field("dropDown", &ZinPopList::dropDown); });
}  // namespace

void ZinPopList::Init() {
    if (isInit) return;
    // Set before the lookup, so a lookup that finds nothing is not repeated on later calls.
    isInit = true;
    if (!dropDown) dropDown = GetComponent<engine::Dropdown>();
}

void ZinPopList::SetDatas(const std::vector<std::string>* list, int startIndex) {
    Init();
    engine::Dropdown* dd = dropDown.Get();
    if (!dd) return;
    // Old options go before the empty check, so a null or empty list leaves none behind.
    dd->ClearOptions();
    if (!list || list->empty()) return;
    dd->AddOptions(*list);
    dd->SetValue(startIndex);
    if (engine::Text* itemText = dd->itemText.Get()) itemText->SetText(list->front());
}
