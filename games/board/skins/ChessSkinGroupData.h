#pragma once
// One skin group: the key of its row in the hub's skin table (lock state and price) and one look per seat,
// in seat order.

#include <string>
#include <vector>

#include "games/board/skins/ChessSkinData.h"

struct ChessSkinGroupData {
    std::string key;
    std::vector<ChessSkinData> list;
};

template <>
struct engine::PropertyTraits<ChessSkinGroupData> {
    static bool Read(const nlohmann::json& j, ChessSkinGroupData& out, LayoutContext& ctx) {
        if (!uiprops::ExpectObject(j, ctx)) return false;
        uiprops::ReadMember(j, "key", out.key, ctx);
        uiprops::ReadMember(j, "list", out.list, ctx);
        return true;
    }
    static nlohmann::json Write(const ChessSkinGroupData& g) {
        return {{"key", g.key}, {"list", PropertyTraits<std::vector<ChessSkinData>>::Write(g.list)}};
    }
    static void Copy(const ChessSkinGroupData& src, ChessSkinGroupData& dst, const CloneMap&) { dst = src; }
};
