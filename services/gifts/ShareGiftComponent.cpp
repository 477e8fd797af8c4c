/*
 * Registers the share entry during static initialisation, with the layout fields its base
 * describes.
 */
#include "services/gifts/ShareGiftComponent.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ShareGiftComponent>(&OneTimeGiftComponent::Describe<ShareGiftComponent>);
}  // namespace
