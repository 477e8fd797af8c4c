/*
 * Finds one sprite by loading every sprite at a path and comparing names in order, so the first of
 * several with the same name wins.
 */
#include "core/assets/SpriteAtlaTool.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

std::shared_ptr<engine::Sprite> SpriteAtlaTool::LoadSprite(std::string_view path, std::string_view name) {
    if (path.empty() || name.empty()) {
        engine::LogError("错误，找不到路径或名称");
        return nullptr;
    }
    for (const auto& sprite : engine::Resources::LoadAll<engine::Sprite>(path))
        if (sprite && sprite->name() == name) return sprite;
    return nullptr;
}
