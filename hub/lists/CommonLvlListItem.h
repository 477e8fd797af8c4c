#pragma once
// A row of the level window: a difficulty or level title with its lock and video or price mark; a plain
// text row (the sudoku list) is never locked.

#include "hub/lists/CommonListItemBase.h"

class CommonLvlListItem : public CommonListItemBase {
    ENGINE_COMPONENT(CommonLvlListItem)

public:
    void SetData(const std::any& datum) override;
};
