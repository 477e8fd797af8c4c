/*
 * Loads the fixed number group, shows it in the number picker and opens the drawing window for the
 * picked entry.
 */
#include "hub/launchers/WriteNumberWrap.h"

#include "engine/base/Log.h"
#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/CommonPassWindow.h"

void WriteNumberWrap::Jump(int) {
    constexpr OtherGameType type = OtherGameType::WriteNumber;
    auto numbers = HubSlots::EnglishWordMgr::GetGroupData(kNumberType, kNumberSmallType);
    // When the group is missing, the picker still opens, on an empty list, and the range check
    // below then refuses any index.
    HubSlots::Words words = numbers ? numbers->list : HubSlots::Words{};
    if (!numbers) engine::LogError("WriteNumberWrap: no number words (word group 7, 1)");
    LauncherKit::Enter(type);
    HubSlots::NumberSelectWindow::SetDataAndShow(type, words, 0, [words](int idx) {
        // With 10 words, 0 to 9 pass, while -1 and 10 are logged and open nothing.
        if (idx < 0 || idx >= static_cast<int>(words.size())) {
            engine::LogError(engine::Concat("WriteNumberWrap: no number at ", idx));
            return;
        }
        HubSlots::OGUnitDrawWindow::SetDataAndShow(
            type, words[static_cast<std::size_t>(idx)], 0, 3, "num1",
            [] { CommonPassWindow::inst()->SetDataAndShow(1); }, "", "");
    });
}
