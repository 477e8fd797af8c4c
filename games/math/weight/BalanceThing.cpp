/*
 * Puts a pan's pictures into its image slots by position.
 */
#include "games/math/weight/BalanceThing.h"

#include "engine/gui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BalanceThing>([](engine::TypeBuilder<BalanceThing>& type) {
    type.Field("icon", &BalanceThing::icon);
    type.Field("icon2", &BalanceThing::icon2);
    type.Field("icon3", &BalanceThing::icon3);
});
}  // namespace

void BalanceThing::SetIcons(const std::vector<std::shared_ptr<engine::Sprite>>& pictures) {
    // A slot that is not set keeps its place, so pictures[1] goes to icon2 even without icon. A
    // fourth picture has no slot and is passed over.
    engine::Image* images[] = {icon.Get(), icon2.Get(), icon3.Get()};
    for (std::size_t i = 0; i < pictures.size() && i < 3; ++i)
        if (images[i]) images[i]->SetSprite(pictures[i]);
}
