#pragma once
// The number choice of number writing (27): the number units; a pick hands the unit's index to the caller.

#include <functional>
#include <vector>

#include "games/english/select/AlphabetSelectWindowAutoProduce.h"
#include "games/english/units/EnglishUnitData.h"
#include "hub/catalogue/OtherGameType.h"

class NumberSelectWindow : public AlphabetSelectWindowAutoProduce {
    ENGINE_COMPONENT(NumberSelectWindow)

public:
    static constexpr float kEnterStep = 0.1f;

    static NumberSelectWindow* inst() { return Window::Inst<NumberSelectWindow>(); }

    std::function<void(int)> OnClickCustom;
    OtherGameType type = OtherGameType::NONE;
    std::vector<EnglishUnitData::Ptr> datas;

    void SetDataAndShow(OtherGameType ogt, std::vector<EnglishUnitData::Ptr> units, std::function<void(int)> onClick);

protected:
    void OnClickItem(int index) override;
    void DoShow() override;
    void DoTop() override;
};
