#pragma once
// The mixed addition and subtraction view ("gameMulNums"): the chain in quesion and four text answers.

#include "games/math/view/BaseGameUI.h"

class MulCalGameUI : public BaseGameUI {
    ENGINE_COMPONENT(MulCalGameUI)

public:
    engine::Ref<engine::Text> quesion;

protected:
    void DoAwake() override;
    void doSetData() override;
    void _setQuesion(const CalGameDataPtr& data) override;
};
