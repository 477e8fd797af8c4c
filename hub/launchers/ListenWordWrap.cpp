/*
 * Opens the word-group picker; its callback fetches the picked group's words and star total and
 * starts the listening quiz with both.
 */
#include "hub/launchers/ListenWordWrap.h"

#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

void ListenWordWrap::Jump(int) {
    constexpr OtherGameType type = OtherGameType::ListenWord;
    LauncherKit::Enter(type);
    HubSlots::EnglishWordSelectWindow::SetDataAndShow(
        type,
        [](int idx) {
            auto group = LauncherKit::PickedGroupWords(idx);
            if (!group) return;
            // Asked for only after the pick, because the total is looked up by the group's type
            // and small type.
            const int stars = HubSlots::EnglishGameMgr::GetStarTotal(type, group->type, group->small_type);
            HubSlots::EnglishListenWindow::SetDataAndShow(type, group->list, 0, group->type, group->small_type, false,
                                                          stars, 4);
        },
        {});
}
