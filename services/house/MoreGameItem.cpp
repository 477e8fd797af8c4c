/*
 * Hands a list row's datum on to the InterpolateNewComponent that draws it.
 */
#include "services/house/MoreGameItem.h"

#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "services/house/InterpolateNew.h"
#include "services/house/InterpolateNewComponent.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MoreGameItem, ListItem>(
    [](engine::TypeBuilder<MoreGameItem>& type) { type.Field("interCom", &MoreGameItem::interCom); });
}  // namespace

void MoreGameItem::OnDisplay(const std::any& datum) {
    ListItem::OnDisplay(datum);
    // The pointer form of any_cast gives null for another type instead of throwing; SetData is
    // then still called, with null.
    const auto* row = std::any_cast<std::shared_ptr<InterpolateNew>>(&datum);
    if (InterpolateNewComponent* com = interCom.Get()) com->SetData(row ? *row : nullptr);
}
