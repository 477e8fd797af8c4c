#pragma once
// A row of the group window: a game's icon, title, lock with its video or price mark, and the new-game mark
// (the game's badge). A plain text row shows only its title.

#include <string_view>

#include "hub/lists/CommonListItemBase.h"
#include "hub/widgets/SheetSprites.h"

class AutoIconSizeComponentOG;

class CommonGameGroupListItem : public CommonListItemBase {
    ENGINE_COMPONENT(CommonGameGroupListItem)

public:
    static constexpr std::string_view path = "icons";
    // Every sprite of the icons sheet, filled on first use.
    static SheetSprites::Map sps;
    static bool isInit;

    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Ref<engine::GameObject> newGo;

    void SetData(const std::any& datum) override;
};
