#include "app/HubEnglishSlots.h"

#include "games/english/data/EnglishWordMgr.h"
#include "hub/slots/HubSlots.h"

namespace {

const bool kFilled = (HubEnglishSlots::Fill(), true);

}  // namespace

void HubEnglishSlots::Fill() {
    using Slots = HubSlots::EnglishWordMgr;
    Slots::GetGroupById.Fill([](int id) { return EnglishWordMgr::inst().GetGroupById(id); });
    Slots::IsUnlockGroup.Fill(
        [](const std::shared_ptr<EnglishWordsGroup>& row) { return EnglishWordMgr::inst().IsUnlockGroup(row); });
    Slots::UnlockGroupForce.Fill([](int id) { EnglishWordMgr::inst().UnlockGroupForce(id); });
}
