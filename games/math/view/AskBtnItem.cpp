/*
 * Registers AskBtnItem as a kind of ListItem, with its btn field open to the layout.
 */
#include "games/math/view/AskBtnItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/math/view/AskBtnBase.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AskBtnItem, ListItem>(
    [](engine::TypeBuilder<AskBtnItem>& type) { type.Field("btn", &AskBtnItem::btn); });
}  // namespace
