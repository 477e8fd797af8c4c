#pragma once
// The list cell of an answer button; the view's answer list builds one per button.

#include "ui/lists/ListItem.h"

class AskBtnBase;

class AskBtnItem : public ListItem {
    ENGINE_COMPONENT(AskBtnItem)

public:
    engine::Ref<AskBtnBase> btn;
};
