#pragma once
// A list item that shows a picture of the sprite catalogue, scaled uniformly to fit maxSize.

#include "core/assets/SpriteData.h"
#include "engine/base/Vector2.h"
#include "engine/gui/Image.h"
#include "ui/lists/ZinListItem.h"

class SpriteDataListItem : public ZinListItem {
    ENGINE_COMPONENT(SpriteDataListItem)

public:
    engine::Ref<engine::Image> img;
    SpriteData spd;
    engine::Vector2 maxSize{100.0f, 100.0f};

    // The datum is a catalogue row (SpriteData).
    void SetData(const std::any& datum) override;
};
