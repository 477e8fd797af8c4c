#include "app/HubEnglishSlots.h"

#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishWordMgr.h"
#include "hub/slots/HubSlots.h"

namespace {

const bool kFilled = (HubEnglishSlots::Fill(), true);

}  // namespace

void HubEnglishSlots::Fill() {
    using Words = HubSlots::EnglishWordMgr;
    Words::GetGroupById.Fill([](int id) { return EnglishWordMgr::inst().GetGroupById(id); });
    Words::IsUnlockGroup.Fill(
        [](const std::shared_ptr<EnglishWordsGroup>& row) { return EnglishWordMgr::inst().IsUnlockGroup(row); });
    Words::UnlockGroupForce.Fill([](int id) { EnglishWordMgr::inst().UnlockGroupForce(id); });
    Words::classiesGroup.Fill([] {
        std::vector<EnglishGroupWords> groups;
        for (const auto& data : EnglishWordMgr::inst().classiesGroup)
            if (data) groups.push_back(*data);
        return groups;
    });
    Words::GetGroupByIdx.Fill([](int idx) { return EnglishWordMgr::inst().GetGroupByIdx(idx); });
    Words::GetGroupData.Fill(
        [](int type, int smallType) { return EnglishWordMgr::inst().GetGroupData(type, smallType); });

    using Stars = HubSlots::EnglishGameMgr;
    Stars::Init.Fill([] { EnglishGameMgr::inst().Init(); });
    Stars::GetStarTotal.Fill([](OtherGameType game, int id, int id2) {
        return EnglishGameMgr::inst().GetStarTotal(static_cast<int>(game), id, id2);
    });
}
