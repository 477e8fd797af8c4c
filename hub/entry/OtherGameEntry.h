#pragma once
// Starts the mini-game hub, once, from the entry's "OtherGameEntry::Init" step: a filtered game is hidden
// and its badge and task are left out, then badges, seen flags, items, the video-watched and purchase
// callbacks, the sprite catalogue, the hub's glue (OtherGameWrap::Init), the tasks and the shop goods, in
// that order. Every step it takes goes into its own trace (OtherGameWrap::Init adds its own steps there).

#include <string>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "hub/catalogue/OtherGameType.h"

class OtherGameEntry : public SingerObject<OtherGameEntry> {
public:
    static constexpr std::string_view LoadSpDataFile = "findOut/findOut_sprites";
    static constexpr std::string_view LoadOtherGameSpDataFile = "ele/otherGame_sprites";
    static constexpr std::string_view LoadSpGroupFile = "spriteGroup_data";

    // filterType other than NONE hides that game from the whole hub.
    void Init(OtherGameType filterType);

    // The hub's start-up steps of this process, in the order they ran.
    static const std::vector<std::string>& trace();
    static void Record(std::string_view step);
};
