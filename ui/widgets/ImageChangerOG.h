#pragma once
// Switches an image between numbered pictures of one folder: path + "/" + the type number.

#include <string>

#include "engine/gui/Image.h"
#include "engine/scene/Component.h"

class ImageChangerOG : public engine::Component {
    ENGINE_COMPONENT(ImageChangerOG)

public:
    // The own image when not set.
    engine::Ref<engine::Image> img;
    std::string path = "none";

    // A missing picture clears the image.
    void SetImageType(int type);

    void Awake() override;
};
