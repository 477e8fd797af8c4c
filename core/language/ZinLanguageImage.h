#pragma once
// Shows a per-language picture on a UI image (its own when `img` is not set): with the GetSpriteName hook
// set, the sprite at GetSpriteName(key), at its native size; without the hook it changes nothing. Applied
// when created and on every language change.

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/gui/Image.h"
#include "engine/scene/Component.h"

class ZinLanguageImage : public engine::Component {
    ENGINE_COMPONENT(ZinLanguageImage)

public:
    std::string key;
    engine::Ref<engine::Image> img;
    // Key to sprite resource path. Nothing in this app sets it.
    inline static std::function<std::string(std::string_view key)> GetSpriteName;

    virtual void Agree();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(const std::any& payload);
};
