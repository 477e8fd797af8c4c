#pragma once
// The word-group choice of the word cards (22), the word listen game (23), the picture game (25) and word
// building (26): the groups, unlocked first, with their stars and locks. A locked group asks to be unlocked;
// an unlocked one (or one just unlocked while this is the top window) is picked. For the word cards a pick
// lists the group's words, whose pick opens the cards; the close button or back key then brings the groups
// back where they were scrolled to.

#include <functional>
#include <memory>

#include "engine/base/Vector3.h"
#include "games/english/data/EnglishWordGroupData.h"
#include "games/english/select/AlphabetSelectWindowAutoProduce.h"
#include "hub/catalogue/OtherGameType.h"

class EnglishWordSelectWindow : public AlphabetSelectWindowAutoProduce {
    ENGINE_COMPONENT(EnglishWordSelectWindow)

public:
    static constexpr float kEnterStep = 0.05f;

    static EnglishWordSelectWindow* inst() { return Window::Inst<EnglishWordSelectWindow>(); }

    std::function<void(int)> OnClickCustom;
    OtherGameType type = OtherGameType::NONE;
    bool isShowingGroup = true;
    std::shared_ptr<EnglishWordGroupData> groupData;
    // Where the group list was scrolled to when its words were listed.
    engine::Vector3 posPrev;

    // onClick (may be empty) gets the picked group's position in the sorted group list.
    void SetDataAndShow(OtherGameType ogt, std::function<void(int)> onClick);
    // The group at that sorted position is picked.
    void clickItem(int index);

protected:
    void OnClickItem(int index) override;
    void toHide() override;
    void DoInit() override;
    void DoShow() override;
    void DoTop() override;
    void DoDestroy() override;

private:
    void ShowGroups();
    void OnUnlockGroup(int id);
};
