#pragma once
// The dinosaurs of the collection: a dinosaur is unlocked once the English star total reaches its `unlock`.
// Whenever the number of reachable dinosaurs changes, the new list is saved under "Dinasour_Unlock" and the
// collection badge (49) lights until the collection is opened ("Dinasour_RedPoint" 1 while it waits).

#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"

class EnglishDinasourMgr : public SingerObject<EnglishDinasourMgr> {
public:
    static constexpr std::string_view kUnlockKey = "Dinasour_Unlock";
    static constexpr std::string_view kRedPointKey = "Dinasour_RedPoint";
    static constexpr int kRedPoint = 49;

    // Ids of the unlocked dinosaurs, in table order.
    std::vector<int> unlocks;

    // Reads the saved list and badge and listens to the star changes; it does not check at start-up.
    void Init();
    // The collection was seen: the badge goes off and stays off until a further dinosaur is reached.
    void SetCheckedRedPoint();

    // Run on every star change.
    void checkChange(int game, int id, int id2);
};
