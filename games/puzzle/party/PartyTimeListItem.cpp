/*
 * Shows one turn length as text: the base class gets the datum first, then GetData<int>() reads it
 * as seconds, so 90 appears as 01:30.
 */
#include "games/puzzle/party/PartyTimeListItem.h"

#include "core/utils/UtilsTime.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PartyTimeListItem, ListItem>(
    [](engine::TypeBuilder<PartyTimeListItem>& type) { type.Field("txt", &PartyTimeListItem::txt); });
}  // namespace

void PartyTimeListItem::OnDisplay(const std::any& datum) {
    ListItem::OnDisplay(datum);
    if (engine::Text* t = txt.Get()) t->SetText(UtilsTime::GetMMSSString(GetData<int>()));
}
