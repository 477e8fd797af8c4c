/*
 * Builds a resource path from a folder and a number and puts the loaded sprite on an image.
 */
#include "ui/widgets/ImageChangerOG.h"

#include "core/assets/AssetsManager.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ImageChangerOG>([](engine::TypeBuilder<ImageChangerOG>& type) {
    type.Field("img", &ImageChangerOG::img);
    type.Field("path", &ImageChangerOG::path);
});
}  // namespace

void ImageChangerOG::Awake() {
    if (!img) img = GetComponent<engine::Image>();
}

void ImageChangerOG::SetImageType(int type) {
    // Looked up here too, so a call made before Awake still finds the image.
    if (!img) img = GetComponent<engine::Image>();
    engine::Image* image = img.Get();
    if (!image) {
        engine::LogError("ImageChangerOG: no image");
        return;
    }
    // With path "icons" and type 2 this loads "icons/2".
    image->SetSprite(AssetsManager::inst().Load<engine::Sprite>(path + "/" + std::to_string(type)));
}
