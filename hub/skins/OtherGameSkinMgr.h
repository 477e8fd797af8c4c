#pragma once
// The skin rows of "table/OtherGameSkins" by group, which locked skins were unlocked, and each game's current
// skin. Loaded on the first call of anything but the current-skin pair; the unlock list is the preferences
// text "OG_SKIN_UNLOCK_" (JSON {"unlockSkin": [keys]}), written at once on every new unlock. A skin is free
// when its unlock_value is exactly 0, otherwise open once its key is in the list. Unreadable saved text is
// logged and starts an empty list, which the next unlock writes over.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "core/table/OtherGameSkins.h"
#include "engine/base/Event.h"
#include "hub/skins/SkinSeriableData.h"

class OtherGameSkinMgr : public SingerObject<OtherGameSkinMgr> {
public:
    using SkinList = std::vector<std::shared_ptr<OtherGameSkins>>;

    static constexpr std::string_view kSaveKey = "OG_SKIN_UNLOCK_";
    // The games' current-skin keys.
    static constexpr std::string_view Chess_Skin_LuDo = "Chess_Skin_LuDo";
    static constexpr std::string_view Chess_Skin_SHARP = "Chess_Skin_SHARP";
    static constexpr std::string_view Chess_Skin_Default = "Chess_Skin_Default";  // snakes and ladders
    // The claw machine's avatar heads.
    static constexpr int kClawHeadGroup = 101;

    // Skin group -> rows in table order; skin key -> row.
    std::map<int, SkinList> skins;
    std::map<std::string, std::shared_ptr<OtherGameSkins>, std::less<>> skinDic;
    SkinSeriableData sd;
    bool isInit = false;
    // Raised with the skin key on every unlock call, also for a skin unlocked before.
    engine::Event<const std::string&> OnUnlockSkin;

    // The group's rows; an empty list for a group without any.
    SkinList GetSkins(int group);
    // The row, or null.
    std::shared_ptr<OtherGameSkins> GetSkinData(std::string_view key);
    // Whether the skin may be used; a null row or an unknown key is locked.
    bool IsUnlock(const std::shared_ptr<OtherGameSkins>& row);
    bool IsUnlock(std::string_view key);
    void UnlockSkin(std::string_view key);

    // The current skin index within the game's group under the game's key (0 when absent), and storing it.
    int GetSkin(std::string_view key) const;
    void SetSkin(std::string_view key, int index);

private:
    void Init();
    bool Contains(std::string_view key) const;
    void Save() const;
};
