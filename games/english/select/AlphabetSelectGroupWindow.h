#pragma once
// The listen-group choice of the letter listen game (19): one item per listen group with its stars; a pick
// opens the listen quiz on the group's letters, one star a letter.

#include <vector>

#include "games/english/select/EnglishChoiceWindow.h"
#include "games/english/units/EnglishUnitDataGroup.h"
#include "hub/catalogue/OtherGameType.h"

class AlphabetSelectGroupWindow : public EnglishChoiceWindow {
    ENGINE_COMPONENT(AlphabetSelectGroupWindow)

public:
    static constexpr float kEnterStep = 0.1f;
    static constexpr int kAnswers = 4;

    static AlphabetSelectGroupWindow* inst() { return Window::Inst<AlphabetSelectGroupWindow>(); }

    OtherGameType type = OtherGameType::NONE;
    std::vector<EnglishUnitDataGroup> data;
    engine::Ref<engine::GameObject> layout;

    void SetDataAndShow(OtherGameType ogt, std::vector<EnglishUnitDataGroup> groups);

protected:
    void OnClickItem(int index) override;
    void DoInit() override;
    void DoShow() override;
    void DoTop() override;
};
