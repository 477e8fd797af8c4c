/*
 * Lets the player choose a letter first, then opens the find window with the table row at the
 * chosen index.
 */
#include "hub/launchers/FindUnitWrap.h"

#include "core/table/EnglishAlphabet.h"
#include "engine/base/Log.h"
#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

void FindUnitWrap::Jump(int) {
    LauncherKit::Enter(OtherGameType::FindUnit);
    HubSlots::AlphabetSelectWindow::SetDataAndShow(OtherGameType::FindUnit, [](int idx) {
        const auto& letters = EnglishAlphabetList::inst().list;
        // The bounds are tested before the row is read. Casting the size to int keeps a negative
        // index from being compared as a huge unsigned number.
        if (idx < 0 || idx >= static_cast<int>(letters.size()) || !letters[static_cast<std::size_t>(idx)]) {
            engine::LogError(engine::Concat("FindUnitWrap: no letter at row ", idx));
            return;
        }
        HubSlots::ElementFindWindow::SetDataAndShow(letters[static_cast<std::size_t>(idx)]);
    });
}
