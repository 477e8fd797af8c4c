/*
 * Indexes a sheet's sprites by name; the caller holds the map from Load and passes it to Find.
 */
#include "hub/widgets/SheetSprites.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

SheetSprites::Map SheetSprites::Load(std::string_view path) {
    Map out;
    for (auto& sprite : engine::Resources::LoadAll<engine::Sprite>(path))
        if (sprite) out.emplace(sprite->name(), sprite);
    if (out.empty()) engine::LogError(engine::Concat("SheetSprites: no sprites in \"", path, "\""));
    return out;
}

std::shared_ptr<engine::Sprite> SheetSprites::Find(const Map& sprites, std::string_view name) {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}
