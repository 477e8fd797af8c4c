#pragma once
// The look of one seat's piece in a skin group: picture, tint, size, horizontal scale (-1 mirrors) and an
// outline. Written in a layout as an object with these members; a missing member keeps its default.

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "ui/effects/UiPropertyTraits.h"

struct ChessSkinData {
    int scale = 1;
    // Carried with the data; nothing reads it.
    bool lookAtRoad = false;
    engine::Color color = engine::Color::white();
    std::shared_ptr<engine::Sprite> sp;
    engine::Color colorOutline = engine::Color::white();
    // Outline width; 0 or less draws none.
    float outLine = 0.0f;
    // The picture's place on the piece (the race boards apply it).
    engine::Vector2 offset;
    // Width and height of the picture, whole units.
    engine::Vector2 wh{100, 100};
};

template <>
struct engine::PropertyTraits<ChessSkinData> {
    static bool Read(const nlohmann::json& j, ChessSkinData& out, LayoutContext& ctx) {
        if (!uiprops::ExpectObject(j, ctx)) return false;
        uiprops::ReadMember(j, "scale", out.scale, ctx);
        uiprops::ReadMember(j, "lookAtRoad", out.lookAtRoad, ctx);
        uiprops::ReadMember(j, "color", out.color, ctx);
        uiprops::ReadMember(j, "sp", out.sp, ctx);
        uiprops::ReadMember(j, "colorOutline", out.colorOutline, ctx);
        uiprops::ReadMember(j, "outLine", out.outLine, ctx);
        uiprops::ReadMember(j, "offset", out.offset, ctx);
        uiprops::ReadMember(j, "wh", out.wh, ctx);
        return true;
    }
    static nlohmann::json Write(const ChessSkinData& d) {
        return {{"scale", d.scale},
                {"lookAtRoad", d.lookAtRoad},
                {"color", PropertyTraits<Color>::Write(d.color)},
                {"sp", PropertyTraits<std::shared_ptr<Sprite>>::Write(d.sp)},
                {"colorOutline", PropertyTraits<Color>::Write(d.colorOutline)},
                {"outLine", d.outLine},
                {"offset", PropertyTraits<Vector2>::Write(d.offset)},
                {"wh", PropertyTraits<Vector2>::Write(d.wh)}};
    }
    static void Copy(const ChessSkinData& src, ChessSkinData& dst, const CloneMap&) { dst = src; }
};
