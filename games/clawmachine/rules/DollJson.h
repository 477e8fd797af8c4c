#pragma once
// The claw machine's JSON texts. Members keep their declaration order and floats are written in their shortest
// form, so a record read back and written again gives the same bytes. Readers take absent members as their
// defaults; a text that is not JSON, or a member of the wrong type, makes the whole text unreadable: the
// reader gives none and says why in `error`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/clawmachine/rules/DollHeadSpriteData.h"
#include "games/clawmachine/rules/DollMechineSaveData.h"
#include "games/clawmachine/rules/RateInt.h"

class DollJson {
public:
    // {"eggs":[{"eggId":1,"pos":{"x":-12.5,"y":40.0},"rot":-7}],"prevTime":63880000000}; "eggs" left out while
    // absent.
    static std::string WriteSaveData(const DollMechineSaveData& data);
    static std::optional<DollMechineSaveData> ReadSaveData(std::string_view text, std::string& error);

    // An egg's `group` {"rate":[{"num":0,"rate":40},...]}: the entries, running sums not yet filled.
    static std::optional<std::vector<RateInt>> ReadRateGroup(std::string_view text, std::string& error);
    // A machine's `eggs` {"eggs":[{"num":1,"rate":50},...]}.
    static std::optional<std::vector<RateInt>> ReadMechineEggRate(std::string_view text, std::string& error);
    // A skin's `ext` {"path":"pic/heads","sp":"cat"}.
    static std::optional<DollHeadSpriteData> ReadHeadSprite(std::string_view text, std::string& error);
};
