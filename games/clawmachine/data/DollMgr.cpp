/*
 * Loads the doll, egg and machine tables once, then answers draws, saves and ownership questions
 * from maps keyed by id. Init must run before anything else, since the other methods only read
 * what it filled. A refill goes through ProduceEggs, ResetMechineTime and SaveMechine; an opened
 * egg goes through DrawEgg and leaves as an event. Machine records keep the refill time in device
 * time, while clocks_ measures the running session with the monotonic clock.
 */
#include "games/clawmachine/data/DollMgr.h"

#include <algorithm>
#include <string>

#include "core/data/UtilsTableData.h"
#include "core/utils/UtilsTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Prefs.h"
#include "games/clawmachine/rules/DollJson.h"
#include "games/clawmachine/rules/DollRateDraw.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/skins/OtherGameSkinMgr.h"

namespace {

std::string MechineKey(int id) {
    return std::string(DollMgr::MECHINE_SAVE_KEY) + std::to_string(id);
}

void LogNoMechine(int id) {
    engine::LogError(engine::Concat("没有找到对应机器，ID=", id));
}

}  // namespace

void DollMgr::Init() {
    if (isInit) return;
    isInit = true;
    catchDolls = *UtilsTableData::GetIntListFromCache(SAVE_KEY, false);
    // The order matters: LoadEggs checks its groups against dollByGroup, and LoadMechines checks
    // its eggs against dollEggDatas. Swapped, they would log errors for good rows.
    LoadDolls();
    LoadEggs();
    LoadMechines();
    LoadHeadSkins();
}

void DollMgr::LoadDolls() {
    for (const auto& doll : DollList::inst().list) {
        dollByGroup[doll->group].push_back(doll);
        dollById[doll->id] = doll;
    }
    dollsSort.clear();
    for (const auto& doll : DollList::inst().list) dollsSort.push_back(doll);
    // Group decides first and id second: (group 2, id 1), (1, 9), (1, 3) become (1, 3), (1, 9),
    // (2, 1).
    std::stable_sort(dollsSort.begin(), dollsSort.end(), [](const DollPtr& a, const DollPtr& b) {
        return a->group != b->group ? a->group < b->group : a->id < b->id;
    });
}

void DollMgr::LoadEggs() {
    for (const auto& row : DollEggList::inst().list) {
        auto egg = std::make_shared<DollEggData>(DollEggData::FromRow(*row));
        std::string error;
        if (auto rates = DollJson::ReadRateGroup(egg->group, error)) {
            egg->groupRate = std::move(*rates);
        } else {
            // The egg is still stored, with an empty groupRate, so GetEgg finds it and only
            // DrawEgg turns it down.
            engine::LogError(engine::Concat("DollMgr: egg ", egg->id, " has an unreadable group list (", error,
                                            "); it gives no prize"));
        }
        DollRateDraw::FillRunningSums(egg->groupRate);
        for (const RateInt& group : egg->groupRate) {
            auto dolls = dollByGroup.find(group.num);
            // Group 0 is left out of the check because DrawEgg pays it in coins and needs no dolls
            // for it.
            if (group.num != 0 && (dolls == dollByGroup.end() || dolls->second.empty()))
                engine::LogError(
                    engine::Concat("DollMgr: egg ", egg->id, " names group ", group.num, ", which has no dolls"));
        }
        // std::move is only a cast here: egg->id is read before the assignment takes the pointer.
        dollEggDatas[egg->id] = std::move(egg);
    }
}

void DollMgr::LoadMechines() {
    for (const auto& row : DollMechineList::inst().list) {
        // Starts from a default record, which stays in use when nothing is saved or the text
        // cannot be read, so every machine in the table has a record.
        auto record = std::make_shared<DollMechineSaveData>();
        std::string text = engine::Prefs::GetString(MechineKey(row->id));
        if (!text.empty()) {
            std::string error;
            if (auto saved = DollJson::ReadSaveData(text, error)) {
                *record = std::move(*saved);
            } else {
                engine::LogError(engine::Concat("DollMgr: the record of machine ", row->id, " is unreadable (", error,
                                                "); it counts as never filled"));
            }
        }
        std::vector<RateInt> rates;
        std::string error;
        if (auto parsed = DollJson::ReadMechineEggRate(row->eggs, error)) {
            rates = std::move(*parsed);
        } else {
            engine::LogError(engine::Concat("DollMgr: machine ", row->id, " has an unreadable egg list (", error,
                                            "); its refills stay empty"));
        }
        DollRateDraw::FillRunningSums(rates);
        for (const RateInt& egg : rates) {
            // The unknown egg is only logged and keeps its share of the draws;
            // DollEggFactor::TakeEgg skips it when it comes up.
            if (!dollEggDatas.contains(egg.num))
                engine::LogError(engine::Concat("DollMgr: machine ", row->id, " names egg ", egg.num,
                                                ", which is not in table/DollEgg"));
        }
        // The three maps get the same ids together. HasMechine looks only in mechines, and its
        // callers then index mechineSaveDatas without a null check, so a machine must not be added
        // to one map alone.
        mechines[row->id] = row;
        mechineRate[row->id] = std::move(rates);
        mechineSaveDatas[row->id] = std::move(record);
    }
}

void DollMgr::LoadHeadSkins() {
    const SkinList skins = OtherGameSkinMgr::inst().GetSkins(headSkinGroup);
    for (const auto& skin : skins) {
        if (!skin) continue;
        std::string error;
        if (auto head = DollJson::ReadHeadSprite(skin->ext, error)) {
            headSps[skin->id] = std::move(*head);
        } else {
            engine::LogError(
                engine::Concat("DollMgr: skin ", skin->id, " has an unreadable head picture (", error, ")"));
        }
    }
    int first = 0;
    if (!skins.empty() && skins.front()) {
        first = skins.front()->id;
    } else {
        engine::LogError(engine::Concat("DollMgr: skin group ", headSkinGroup, " is empty; no claw head"));
    }
    // The first skin of the group is the choice until one is stored. The stored id is not checked
    // against headSps, so GetHeadSpriteData may still return null for it.
    CurHeadSkin = engine::Prefs::GetInt(HEAD_SKIN, first);
}

bool DollMgr::HasMechine(int id) {
    if (mechines.contains(id)) return true;
    LogNoMechine(id);
    return false;
}

std::shared_ptr<DollMechine> DollMgr::GetMechine(int id) {
    return HasMechine(id) ? mechines[id] : nullptr;
}

std::shared_ptr<DollMechineSaveData> DollMgr::GetMechineSaveData(int id) {
    return HasMechine(id) ? mechineSaveDatas[id] : nullptr;
}

bool DollMgr::SaveMechine(int id, std::vector<DollMechineEggData> eggs) {
    if (!HasMechine(id)) return false;
    DollMechineSaveData& record = *mechineSaveDatas[id];
    record.eggs = std::move(eggs);
    // Writes prevTime along with the eggs, which is how a refill time set by ResetMechineTime
    // reaches storage.
    return engine::Prefs::SetString(MechineKey(id), DollJson::WriteSaveData(record));
}

void DollMgr::ResetMechineTime(int id) {
    if (!HasMechine(id)) return;
    // Two times are set: the device time goes into the record to outlast the process, and the
    // monotonic time restarts the clock that the due checks use.
    mechineSaveDatas[id]->prevTime = UtilsTime::GetNowSecond();
    clocks_[id].Restart(UtilsTime::GetMonotonicMilSecond());
}

void DollMgr::StartMechineClock(int id) {
    if (!HasMechine(id)) return;
    clocks_[id].Start(mechineSaveDatas[id]->prevTime, UtilsTime::GetNowSecond(), UtilsTime::GetMonotonicMilSecond());
}

// Callers check HasMechine first, because the record is dereferenced here. A clock already started
// is left alone, so repeated questions do not read the device time again.
DollRefillClock& DollMgr::Clock(int id) {
    DollRefillClock& clock = clocks_[id];
    if (!clock.started())
        clock.Start(mechineSaveDatas[id]->prevTime, UtilsTime::GetNowSecond(), UtilsTime::GetMonotonicMilSecond());
    return clock;
}

bool DollMgr::IsMechineDue(int id) {
    if (!HasMechine(id)) return false;
    return Clock(id).IsDue(mechines[id]->freshTime, UtilsTime::GetMonotonicMilSecond());
}

int DollMgr::GetMechineRemainSecond(int id) {
    if (!HasMechine(id)) return 0;
    return Clock(id).RemainSecond(mechines[id]->freshTime, UtilsTime::GetMonotonicMilSecond());
}

// Makes fresh_count independent draws over the machine's running sums, so an egg can repeat. It
// neither saves nor resets the refill time; the caller does that.
std::vector<int> DollMgr::ProduceEggs(const std::shared_ptr<DollMechine>& mechine) {
    std::vector<int> ids;
    if (!mechine) {
        engine::LogError("DollMgr: ProduceEggs without a machine");
        return ids;
    }
    auto rates = mechineRate.find(mechine->id);
    if (rates == mechineRate.end()) {
        LogNoMechine(mechine->id);
        return ids;
    }
    const int total = DollRateDraw::Total(rates->second);
    for (int i = 0; i < mechine->fresh_count; ++i) {
        // A total of 0 matches no entry: that draw adds nothing.
        if (auto egg = DollRateDraw::PickFirstAbove(rates->second, engine::Random::Range(0, total)))
            ids.push_back(*egg);
    }
    return ids;
}

std::shared_ptr<DollEggData> DollMgr::GetEgg(int eggId) {
    auto it = dollEggDatas.find(eggId);
    return it == dollEggDatas.end() ? nullptr : it->second;
}

// Draws in two steps: a group by its rate, then one of its dolls with equal chance. It raises no
// event and changes no ownership, so a caller can look at the prize before acting on it.
std::optional<DollMgr::Prize> DollMgr::DrawEgg(int eggId) {
    auto egg = GetEgg(eggId);
    if (!egg) {
        engine::LogError(engine::Concat("DollMgr: egg ", eggId, " is not in table/DollEgg; no prize"));
        return std::nullopt;
    }
    if (egg->groupRate.empty()) {
        engine::LogError(engine::Concat("DollMgr: egg ", eggId, " has no groups; no prize"));
        return std::nullopt;
    }
    const int r = engine::Random::Range(0, DollRateDraw::LastRunningSum(egg->groupRate));
    auto group = DollRateDraw::PickFirstAtLeast(egg->groupRate, r);
    if (!group) {
        engine::LogError("Error!没有找到组");
        return std::nullopt;
    }
    Prize prize;
    if (*group == 0) {
        prize.itemId = kCoinItem;
        // Range leaves out its upper bound, as the list index below also needs, so this gives 5 to
        // 9 coins.
        prize.count = engine::Random::Range(5, 10);
        return prize;
    }
    auto dolls = dollByGroup.find(*group);
    if (dolls == dollByGroup.end() || dolls->second.empty()) {
        engine::LogError(engine::Concat("DollMgr: group ", *group, " of egg ", eggId, " has no dolls; no prize"));
        return std::nullopt;
    }
    const auto& list = dolls->second;
    // The result indexes the list directly: with three dolls it is 0, 1 or 2. The empty check
    // above keeps the range from being empty.
    prize.doll = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    prize.owned = IsUnlockDoll(prize.doll->id);
    return prize;
}

void DollMgr::CatchEgg(int eggId) {
    auto prize = DrawEgg(eggId);
    if (!prize) return;
    // A set doll marks a doll prize; without one the prize is itemId and count.
    if (prize->doll) {
        CatchDoll(prize->doll);
    } else {
        CatchItem(prize->itemId, prize->count);
    }
}

void DollMgr::CatchDoll(const DollPtr& doll) {
    if (!doll) {
        engine::LogError("DollMgr: CatchDoll without a doll");
        return;
    }
    // The owned flag is worked out before the event goes out, so a listener that calls AddDoll
    // does not change what the others receive. The doll is not added here.
    OnCatchDoll(doll, IsUnlockDoll(doll->id));
}

void DollMgr::CatchDoll(int dollId) {
    auto it = dollById.find(dollId);
    if (it == dollById.end()) {
        engine::LogError(engine::Concat("DollMgr: doll ", dollId, " is not in table/Doll"));
        return;
    }
    CatchDoll(it->second);
}

void DollMgr::CatchItem(int id, int val) {
    OnCatchItem(id, val);
}

void DollMgr::AddDoll(int dollId) {
    // The id goes in before the event because listeners ask IsUnlockDoll, as the collection's
    // cells do; raised first, the event would leave them locked.
    catchDolls.push_back(dollId);
    OnUnlockDoll(dollId);
    UtilsTableData::SaveDatas(SAVE_KEY, catchDolls);
}

bool DollMgr::IsUnlockDoll(int dollId) const {
    return std::find(catchDolls.begin(), catchDolls.end(), dollId) != catchDolls.end();
}

void DollMgr::DollTransferItem(const DollPtr& doll) {
    if (!doll) return;
    ItemMgrWrap::AddItem(doll->transfer_item, doll->transfer_val);
}

const DollHeadSpriteData* DollMgr::GetHeadSpriteData(int id) const {
    auto it = headSps.find(id);
    // The pointer leads into headSps. std::map keeps its nodes in place, so it holds until that
    // entry is erased.
    return it == headSps.end() ? nullptr : &it->second;
}

void DollMgr::SetHeadSkin(int id) {
    // Set before the event, so listeners reading CurHeadSkin find the new id. The id is taken as
    // given, without a lookup in headSps.
    CurHeadSkin = id;
    engine::Prefs::SetInt(HEAD_SKIN, id);
    OnSetClampHead(id);
}
