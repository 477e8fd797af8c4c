/*
 * Runs the daily gift's period and countdown and the one-time share and rate rewards. Init loads
 * the gift rows and the saved state, and resetDate sets the activity period, again when the
 * network time arrives if the period was still waiting for it. GetNextDailyGiftSecond is the
 * central test: a due gift is announced and paid only while it returns 0. Rewards are paid through
 * Grant, after the taken mark or the next due time has been written to the preferences.
 */
#include "services/gifts/GiftMgr.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "core/economy/ItemManager.h"
#include "core/economy/MoneyManager.h"
#include "core/entry/ProjectEntry.h"
#include "core/entry/StartupSteps.h"
#include "core/language/LanguageManager.h"
#include "core/web/NetTimeMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/wrap/OtherGameWrap.h"
#include "services/calendar/CalendarDay.h"
#include "services/gate/ParentGate.h"
#include "services/gifts/GiftMgrComponent.h"
#include "services/placement/ServicePlacements.h"
#include "ui/message/MessageBoxManager.h"

namespace {

// The gifts' entries go into the hub window from here on too.
const bool kInitSlot = StartupSteps::Fill("GiftMgr::Init", [](ProjectEntry&) {
    GiftMgr::inst().Init();
    ServicePlacements::Add({"MoreFunWindow", "top/servicesBar", "UI/Services/servicesbar"});
});

nlohmann::json ParseParam(const std::string& text) {
    // With false as the last argument a bad text gives a discarded value instead of an exception.
    // Callers can therefore rely on an object, empty at worst.
    auto json = nlohmann::json::parse(text, nullptr, false);
    return json.is_object() ? json : nlohmann::json::object();
}

std::string TextField(const nlohmann::json& json, const char* name, const std::string& def) {
    auto it = json.find(name);
    // The type is tested first because reading a number as a string would throw.
    return it != json.end() && it->is_string() ? it->get<std::string>() : def;
}

GiftMgr::TimePoint DayStart(const std::string& iso) {
    auto day = CalendarDay::ParseIso(iso);
    // An unreadable date becomes minTime, which must itself be a valid "yyyy-MM-dd" text, since
    // the result is used without another test.
    if (!day) day = CalendarDay::ParseIso(GiftMgr::minTime);
    return day->Start();
}

}  // namespace

GiftMgr::TimePoint GiftMgr::Now() {
    NetTimeMgr* clock = NetTimeMgr::inst();
    // The device clock stands in only when there is no network clock object.
    return clock ? clock->GetNowTime() : std::chrono::system_clock::now();
}

std::string GiftMgr::TimeText(TimePoint t) {
    // Local time in whole seconds without a zone, the same form ParseTimeText reads back.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &tm);
    return buffer;
}

GiftMgr::TimePoint GiftMgr::ParseTimeText(const std::string& text) {
    std::tm tm{};
    int used = 0;
    // All six numbers must be there and the text must end after them. Anything else, an empty text
    // included, gives the start of minTime.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &used) != 6 ||
        used != static_cast<int>(text.size()))
        return DayStart(minTime);
    // From the written form to tm's own counting: 2024-03 becomes 124 and 2.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

void GiftMgr::Init() {
    // A second run would add the daily rows to the lists again and shift the order of the gifts.
    if (isInit) return;
    isInit = true;
    isGetDate = false;
    const TimePoint earliest = DayStart(minTime);
    dailyActivityStartDate = dailyActivityEndDate = dailyActivityStartDatePlayer = dailyActivityEndDatePlayer =
        earliest;
    for (const auto& row : GiftList::inst().list) {
        if (!row || row->avilable != 1) continue;
        const nlohmann::json param = ParseParam(row->param);
        switch (static_cast<GiftType>(row->type)) {
            case GiftType::Share:
                gift_share = row;
                descKeyShare = TextField(param, "desc", "");
                break;
            case GiftType::Rate:
                gift_rate = row;
                descKeyRate = TextField(param, "desc", "");
                break;
            case GiftType::Daily:
                gifts_daily.push_back(row);
                // Both lists grow together, so entry i is the wait in minutes before daily gift i.
                // A row without "cd" has no wait.
                gifts_daily_ex_param.push_back(param.value("cd", 0));
                break;
            default:
                engine::LogError("GiftMgr: gift " + std::to_string(row->id) + " has an unknown type");
        }
    }
    dailyRewardData = {};
    dailyRewardData.time = earliest;
    const auto saved = nlohmann::json::parse(engine::Prefs::GetString(DAILY_GIFT), nullptr, false);
    if (saved.is_object()) {
        dailyRewardData.timeStr = TextField(saved, "timeStr", "");
        dailyRewardData.times = saved.value("times", 0);
        dailyRewardData.time = ParseTimeText(dailyRewardData.timeStr);
    }
    // Runs after the saved state is loaded, because it may announce a due gift and that test reads
    // dailyRewardData.time.
    resetDate();
    if (engine::GameObject* go = engine::GameObject::Create("GiftMgr")) {
        engine::DontDestroyOnLoad(go);
        com = go->AddComponent<GiftMgrComponent>();
    }
    if (NetTimeMgr* clock = NetTimeMgr::inst()) {
        clock->OnGetNetTimeSuccess = [](NetTimeMgr::TimePoint) {
            GiftMgr& gifts = GiftMgr::inst();
            // A player period waiting for the network time is taken now.
            if (!gifts.isGetDate) gifts.resetDate();
            gifts.checkAndCallCanGetReward();
        };
        // Asked for only after the handler is set, so an immediate answer would not be lost.
        clock->GetNetTime();
    }
}

void GiftMgr::SetData(const std::string& text) {
    // Stored first, because resetDate reads the record back from the preferences.
    engine::Prefs::SetString(DAILY_DATE, text);
    resetDate();
}

void GiftMgr::resetDate() {
    const std::string text = engine::Prefs::GetString(DAILY_DATE);
    // Without a record isGetDate is left alone; after Init it is still false, so there is no daily
    // gift yet.
    if (text.empty()) return;
    const nlohmann::json record = ParseParam(text);
    const std::string start = TextField(record, "daily_start", minTime);
    const std::string end = TextField(record, "daily_end", minTime);
    dailyActivityStartDate = dailyActivityStartDatePlayer = DayStart(start);
    dailyActivityEndDate = dailyActivityEndDatePlayer = DayStart(end);
    hasRateReward = record.value("rateReward", 0) == 1;
    // With IsFixedDay the player gets a period of their own, FixedDay days long, beginning on a
    // remembered day of the activity.
    if (IsFixedDay && !start.empty()) {
        std::string playerDay = engine::Prefs::GetString(DAILY_DATE_PLAYER_S);
        // The saved day belongs to the activity whose start was saved with it. When the record
        // brings another start, the old day no longer counts and a new one is taken.
        if (engine::Prefs::GetString(DAILY_DATE_PLAYER) != start || playerDay.empty()) {
            // The player's period waits for the network time: a device clock could move it.
            NetTimeMgr* clock = NetTimeMgr::inst();
            // On the first pass isGetDate is still false here, so the network time's handler calls
            // this method again.
            if (!clock || !clock->IsGetedNetTime()) return;
            const TimePoint now = Now();
            playerDay = CalendarDay::Of(now).ToIso();
            if (now >= dailyActivityStartDate && now <= dailyActivityEndDate) {
                engine::PrefsGroup group;
                engine::Prefs::SetString(DAILY_DATE_PLAYER, start);
                engine::Prefs::SetString(DAILY_DATE_PLAYER_S, playerDay);
            }
        }
        dailyActivityStartDatePlayer = DayStart(playerDay);
        dailyActivityEndDatePlayer = dailyActivityStartDatePlayer + std::chrono::days(FixedDay);
    }
    // Must be set before the check below, which finds no gift while it is false.
    isGetDate = true;
    checkAndCallCanGetReward();
}

double GiftMgr::GetNextDailyGiftSecond() const {
    NetTimeMgr* clock = NetTimeMgr::inst();
    // Without the network time there is no answer, so moving the device clock cannot make a gift
    // due before it has arrived.
    if (!clock || !clock->IsGetedNetTime() || !isGetDate) return -1;
    const TimePoint now = Now();
    const TimePoint start = IsFixedDay ? dailyActivityStartDatePlayer : dailyActivityStartDate;
    const TimePoint end = IsFixedDay ? dailyActivityEndDatePlayer : dailyActivityEndDate;
    // A next gift that falls after the end of the period can no longer come, so it counts as none.
    if (now < start || now > end || dailyRewardData.time > end) return -1;
    const double seconds = std::chrono::duration<double>(dailyRewardData.time - now).count();
    // For a gift due at 12:00:00, 11:59:30 gives 30, and 12:05:00 gives 0 rather than -300.
    // Callers compare with exactly 0.
    return seconds <= 0 ? 0 : seconds;
}

std::shared_ptr<Gift> GiftMgr::GetNextDailyGiftData() const {
    if (gifts_daily.empty()) return nullptr;
    const bool sameDay = CalendarDay::Of(Now()) == CalendarDay::Of(dailyRewardData.time);
    const int index = dailyRewardData.times;
    // times is the index of the next gift and holds only on the day that gift is due. With three
    // rows and times at 1, the second row comes on that day and the first row on any later one.
    if (sameDay && index >= 0 && index < static_cast<int>(gifts_daily.size()))
        return gifts_daily[static_cast<std::size_t>(index)];
    return gifts_daily.front();
}

bool GiftMgr::CanGetShareReward() const {
    return engine::Prefs::GetInt(SHARE_GIFT, 0) == 0 && gift_share != nullptr;
}

bool GiftMgr::CanGetRateReward() const {
    return engine::Prefs::GetInt(RATE_GIFT, 0) == 0 && gift_rate != nullptr && hasRateReward;
}

std::string GiftMgr::Desc(const std::string& key, const std::shared_ptr<Gift>& row) const {
    // The text stays empty when the key, the row or its item is missing, so no half-filled
    // sentence is returned. A count of 3 is written as "[name]x3".
    if (key.empty() || !row || !ItemManager::inst().GetItem(row->rewardId)) return {};
    return UnlockDialog::Fill(LanguageManager::inst().GetTxt(key),
                              {"[" + ItemMgrWrap::GetItemName(row->rewardId) + "]x" + std::to_string(row->rewardCount)});
}

std::string GiftMgr::GetShareDesc() const {
    return Desc(descKeyShare, gift_share);
}

std::string GiftMgr::GetRateDesc() const {
    return Desc(descKeyRate, gift_rate);
}

std::string GiftMgr::GetDailyDate() const {
    if (!isGetDate) return {};
    const TimePoint start = IsFixedDay ? dailyActivityStartDatePlayer : dailyActivityStartDate;
    const TimePoint end = IsFixedDay ? dailyActivityEndDatePlayer : dailyActivityEndDate;
    return CalendarDay::Of(start).ToIso() + timeLink + CalendarDay::Of(end).ToIso();
}

void GiftMgr::Share() {
    if (ProjectEntry* entry = ProjectEntry::GetBaseEntry()) entry->Share();
    // The event is chosen before the reward is taken, because taking it makes CanGetShareReward
    // false.
    OtherGameWrap::SendEvent(CanGetShareReward() ? "SHARE_GET_REWARD" : "SHARE_ONLY");
    GetGiftReward(GiftType::Share);
}

void GiftMgr::Rate() {
    // The reward waits behind the gate together with the store: if the gate is closed without the
    // right answer, nothing is opened or paid.
    ParentGate::Guard([this] {
        if (ProjectEntry* entry = ProjectEntry::GetBaseEntry()) entry->GoToAppStore();
        OtherGameWrap::SendEvent(CanGetRateReward() ? "RATE_GET_REWARD" : "RATE_ONLY");
        GetGiftReward(GiftType::Rate);
    });
}

void GiftMgr::GetGiftReward(GiftType type) {
    switch (type) {
        case GiftType::Share:
        case GiftType::Rate: {
            const bool can = type == GiftType::Share ? CanGetShareReward() : CanGetRateReward();
            if (!can) return;
            engine::PrefsGroup group;
            // Marked as taken before Grant calls the listeners, so a request from one of them
            // cannot be paid a second time.
            engine::Prefs::SetInt(type == GiftType::Share ? SHARE_GIFT : RATE_GIFT, 1);
            Grant(type, type == GiftType::Share ? gift_share : gift_rate);
            return;
        }
        case GiftType::Daily: {
            const auto row = GetNextDailyGiftData();
            // Refuses both a gift that still has to wait (positive) and one that cannot come (-1).
            if (GetNextDailyGiftSecond() != 0 || !row) {
                OnGetDailyRewardFail.Invoke();
                return;
            }
            // The row came from this same list, so it is always found and the index is valid.
            const int a = static_cast<int>(std::find(gifts_daily.begin(), gifts_daily.end(), row) - gifts_daily.begin());
            const TimePoint now = Now();
            const TimePoint tomorrow = CalendarDay::Of(now).Next().Start();
            dailyRewardData.times = a + 1;
            const bool last = dailyRewardData.times >= static_cast<int>(gifts_daily.size());
            // The wait belongs to the gift that follows. Testing for the last one first keeps the
            // index a + 1 inside the list.
            const TimePoint next =
                last ? tomorrow : now + std::chrono::minutes(gifts_daily_ex_param[static_cast<std::size_t>(a + 1)]);
            // The series restarts at midnight. With waits of 0, 30 and 60 minutes, the first gift
            // taken at 10:00 makes the second due at 10:30. If the second is taken at 23:20, the
            // third would be due at 00:20, so times goes back to 0 and the first gift is due at
            // midnight.
            if (last || next >= tomorrow) {
                dailyRewardData.times = 0;
                dailyRewardData.time = tomorrow;
            } else {
                dailyRewardData.time = next;
            }
            engine::PrefsGroup group;
            // Saved before the grant, whose listeners already read the next due time:
            // GiftComponent refreshes its countdown from there.
            SaveDaily();
            Grant(GiftType::Daily, row);
            OtherGameWrap::SendEvent("REWARD_DAILY");
            return;
        }
    }
}

void GiftMgr::SaveDaily() {
    // The text is rebuilt from time at each save, so time is the field to change.
    dailyRewardData.timeStr = TimeText(dailyRewardData.time);
    nlohmann::ordered_json json = {{"timeStr", dailyRewardData.timeStr}, {"times", dailyRewardData.times}};
    engine::Prefs::SetString(DAILY_GIFT, json.dump());
}

void GiftMgr::Grant(GiftType type, const std::shared_ptr<Gift>& row) {
    if (!row) return;
    if (ItemManager::IsMoney(row->rewardId)) {
        auto& money = MoneyManager::inst();
        // Money ids follow one another from kFirstMoneyId, so the distance from it is the
        // MoneyType: the first id gives 0, the next 1.
        money.AddMoney(row->rewardCount, static_cast<MoneyManager::MoneyType>(row->rewardId - ItemMgrWrap::kFirstMoneyId));
        money.Save();
    } else {
        ItemManager::inst().AddItem(row->rewardId, row->rewardCount);
    }
    // Listeners run once the reward is booked and before the tip appears.
    OnGetGiftReward.Invoke(type, row);
    // Only the tip needs a known item; the reward and the event above do not depend on it.
    if (ItemManager::inst().GetItem(row->rewardId))
        MessageBoxManager::inst().ShowMessageTip(
            UnlockDialog::Fill(LanguageManager::inst().GetTxt("你获得了{0}"),
                               {"[" + ItemMgrWrap::GetItemName(row->rewardId) + "]x" + std::to_string(row->rewardCount)}),
            1.5f);
}

void GiftMgr::checkAndCallCanGetReward() {
    // The same due gift can be announced more than once, since both resetDate and the network
    // time's handler end here. Listeners have to bear repeated calls.
    if (GetNextDailyGiftSecond() == 0) OnCanGetDailyReward.Invoke(GetNextDailyGiftData());
}
