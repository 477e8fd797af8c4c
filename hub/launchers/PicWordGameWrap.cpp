/*
 * Opens the word-group picker; its callback fetches the picked group's words and star total and
 * starts the picture quiz with both.
 */
#include "hub/launchers/PicWordGameWrap.h"

#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

void PicWordGameWrap::Jump(int) {
    constexpr OtherGameType type = OtherGameType::PicWordGame;
    LauncherKit::Enter(type);
    HubSlots::EnglishWordSelectWindow::SetDataAndShow(
        type,
        [](int idx) {
            auto group = LauncherKit::PickedGroupWords(idx);
            if (!group) return;
            // The total depends on the group's type and small type, so it cannot be asked for
            // before the pick.
            const int stars = HubSlots::EnglishGameMgr::GetStarTotal(type, group->type, group->small_type);
            HubSlots::EnglishPicGuestWindow::SetDataAndShow(type, group->list, 0, group->type, group->small_type, false,
                                                            stars, 4);
        },
        {});
}
