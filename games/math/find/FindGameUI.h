#pragma once
// The number-pattern view ("gameFind"): the row with its blank in quesion and four text answers.

#include "games/math/view/BaseGameUI.h"

class FindGameUI : public BaseGameUI {
    ENGINE_COMPONENT(FindGameUI)

public:
    engine::Ref<engine::Text> quesion;

protected:
    void DoAwake() override;
    void doSetData() override;
    void _setQuesion(const CalGameDataPtr& data) override;
};
