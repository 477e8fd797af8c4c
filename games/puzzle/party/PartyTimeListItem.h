#pragma once
// One turn length in the picker, as "mm:ss".

#include "ui/lists/ListItem.h"

class PartyTimeListItem : public ListItem {
    ENGINE_COMPONENT(PartyTimeListItem)

public:
    engine::Ref<engine::Text> txt;

    // The datum is the length in seconds (int).
    void OnDisplay(const std::any& datum) override;
};
