#pragma once
// A banded gradient over a UI text's whole block (not per line or letter): each vertex takes the colour of
// the last stop whose height lies below its height in the block (0 at the bottom, 1 at the top), or white
// when there is none or every stop lies below. The colour replaces the vertex colour, alpha included.

#include <vector>

#include "engine/gui/BaseMeshEffect.h"
#include "ui/effects/UiPropertyTraits.h"

class FontGradientEx : public engine::BaseMeshEffect {
    ENGINE_COMPONENT(FontGradientEx)

public:
    struct ColorData {
        engine::Color32 color{255, 255, 255, 255};
        float height = 0.0f;
    };

    std::vector<ColorData> colors{{{255, 255, 255, 255}, 0.0f}, {{0, 0, 0, 255}, 1.0f}};

    void ModifyMesh(engine::VertexHelper& vh) override;
};

template <>
struct engine::PropertyTraits<FontGradientEx::ColorData> {
    static bool Read(const nlohmann::json& j, FontGradientEx::ColorData& out, LayoutContext& ctx) {
        if (!uiprops::ExpectObject(j, ctx)) return false;
        uiprops::ReadMember(j, "color", out.color, ctx);
        uiprops::ReadMember(j, "height", out.height, ctx);
        return true;
    }
    static nlohmann::json Write(const FontGradientEx::ColorData& d) {
        return {{"color", PropertyTraits<Color32>::Write(d.color)}, {"height", d.height}};
    }
    static void Copy(const FontGradientEx::ColorData& src, FontGradientEx::ColorData& dst, const CloneMap&) {
        dst = src;
    }
};
