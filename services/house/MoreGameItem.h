#pragma once
// One entry of the more-games list (datum: std::shared_ptr<InterpolateNew>), shown by its InterpolateNewComponent.

#include "engine/scene/Ref.h"
#include "ui/lists/ListItem.h"

class InterpolateNewComponent;

class MoreGameItem : public ListItem {
    ENGINE_COMPONENT(MoreGameItem)

public:
    engine::Ref<InterpolateNewComponent> interCom;

    void OnDisplay(const std::any& datum) override;
};
