#pragma once
// How a road layout writes a jump: {"x": 9, "y": 13}.

#include "games/board/common/ChessJumpPath.h"
#include "ui/effects/UiPropertyTraits.h"

template <>
struct engine::PropertyTraits<ChessJumpPath> {
    static bool Read(const nlohmann::json& j, ChessJumpPath& out, LayoutContext& ctx) {
        if (!uiprops::ExpectObject(j, ctx)) return false;
        uiprops::ReadMember(j, "x", out.x, ctx);
        uiprops::ReadMember(j, "y", out.y, ctx);
        return true;
    }
    static nlohmann::json Write(const ChessJumpPath& p) { return {{"x", p.x}, {"y", p.y}}; }
    static void Copy(const ChessJumpPath& src, ChessJumpPath& dst, const CloneMap&) { dst = src; }
};
