/*
 * Registers the rate entry during static initialisation, with the layout fields its base
 * describes.
 */
#include "services/gifts/RateGiftComponent.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<RateGiftComponent>(&OneTimeGiftComponent::Describe<RateGiftComponent>);
}  // namespace
