/*
 * Holds an item's index and datum and passes its events to callbacks the list has assigned. Init
 * comes before SetData on each use.
 */
#include "ui/lists/ZinListItem.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinListItem>();
}  // namespace

void ZinListItem::OnPointerClick(engine::PointerEventData& eventData) {
    if (OnClickItem) OnClickItem(this);
}

void ZinListItem::SetData(const std::any& datum) {
    data = datum;
    if (OnSetData) OnSetData(this, data);
}

// The index changes on every use, while the set-up below runs once in the item's life.
void ZinListItem::Init(int i) {
    index = i;
    if (isInit) return;
    // Set before the hooks, so a nested Init call does not run them again.
    isInit = true;
    DoInit();
    if (OnInit) OnInit(this);
}

void ZinListItem::AddElement(std::string_view key, engine::Object* element) {
    oc.AddObj(key, engine::Ref<engine::Object>(element));
}
