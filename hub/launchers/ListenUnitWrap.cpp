/*
 * Cuts the alphabet table into runs of letters with the same listen_group, gives each run its star
 * total and shows the runs in the group picker.
 */
#include "hub/launchers/ListenUnitWrap.h"

#include "core/table/EnglishAlphabet.h"
#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

std::vector<EnglishLetterGroup> ListenUnitWrap::BuildGroups() {
    constexpr OtherGameType type = OtherGameType::ListenUnit;
    const int starsPerLetter = HubSlots::EnglishGameMgr::GetStarTotal(type, 0, 0);
    std::vector<EnglishLetterGroup> groups;
    auto close = [&](int number, std::vector<std::shared_ptr<EnglishAlphabet>>& letters) {
        EnglishLetterGroup group;
        group.type = type;
        group.group = number;
        group.starsPerLetter = starsPerLetter;
        // Counted before the move below, which takes the letters out of the vector. With 3 stars a
        // letter, a group of 5 letters gets 15.
        group.totalStar = starsPerLetter * static_cast<int>(letters.size());
        group.letters = std::move(letters);
        letters.clear();
        groups.push_back(std::move(group));
    };
    // A row whose group differs from the current one closes the letters so far under the current number;
    // that row's group then becomes current.
    int current = 1;
    std::vector<std::shared_ptr<EnglishAlphabet>> letters;
    for (const auto& row : EnglishAlphabetList::inst().list) {
        if (!row) continue;
        // Only neighbouring rows are joined: listen_group values 1, 1, 2 give a group of two
        // letters and a group of one, while 1, 2, 1 would give three groups. A group's rows must
        // stay together in the table.
        if (row->listen_group != current) {
            close(current, letters);
            current = row->listen_group;
        }
        letters.push_back(row);
    }
    // No later row closes the last run, so it is closed here.
    close(current, letters);
    return groups;
}

void ListenUnitWrap::Jump(int) {
    auto groups = BuildGroups();
    LauncherKit::Enter(OtherGameType::ListenUnit);
    HubSlots::AlphabetSelectGroupWindow::SetDataAndShow(OtherGameType::ListenUnit, groups);
}
