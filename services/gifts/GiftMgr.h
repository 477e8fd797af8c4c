#pragma once
// The gifts: a daily chain inside an activity period that a server record gives (never received in this app,
// so the chain and the rate gift stay hidden), a one-time reward for rating and one for sharing. Times of the
// chain come from the network clock and nothing of it is offered before a network time arrived. Every grant
// is saved together with its flag or chain record in one grouped write.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/entry/SingerObject.h"
#include "core/table/Gift.h"
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"

class GiftMgrComponent;

class GiftMgr : public SingerObject<GiftMgr> {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    enum class GiftType : int { Share = 1, Rate = 2, Daily = 3 };

    static constexpr const char* SHARE_GIFT = "OG_SHARE_GIFT";
    static constexpr const char* RATE_GIFT = "OG_RATE_GIFT";
    static constexpr const char* DAILY_GIFT = "OG_DAILY_GIFT";
    static constexpr const char* DAILY_DATE = "OG_DAILY_DATE";
    static constexpr const char* DAILY_DATE_PLAYER = "OG_DAILY_DATE_PLAYER";
    static constexpr const char* DAILY_DATE_PLAYER_S = "OG_DAILY_DATE_PLAYER_S";
    static constexpr bool IsFixedDay = true;
    static constexpr int FixedDay = 5;
    static constexpr const char* timeLink = " ~ ";
    static constexpr const char* minTime = "2000-10-10";

    struct DailyGiftData {
        TimePoint time{};
        std::string timeStr;  // time as "yyyy-MM-ddTHH:mm:ss" local
        int times = 0;
    };

    engine::Event<> OnOneSecondEvent;
    engine::Event<std::shared_ptr<Gift>> OnCanGetDailyReward;
    engine::Event<> OnGetDailyRewardFail;
    engine::Event<GiftType, std::shared_ptr<Gift>> OnGetGiftReward;

    bool isInit = false;
    bool isGetDate = false;
    DailyGiftData dailyRewardData;
    TimePoint dailyActivityStartDate{}, dailyActivityEndDate{};
    TimePoint dailyActivityStartDatePlayer{}, dailyActivityEndDatePlayer{};
    std::vector<std::shared_ptr<Gift>> gifts_daily;
    std::vector<int> gifts_daily_ex_param;
    std::shared_ptr<Gift> gift_share, gift_rate;
    std::string descKeyShare, descKeyRate;
    bool hasRateReward = false;
    engine::Ref<GiftMgrComponent> com;

    // Once: the rows, the saved chain, the activity dates, the one-second tick (its scene object "GiftMgr")
    // and a network-time request.
    void Init();
    void SetData(const std::string& text);
    void resetDate();
    double GetNextDailyGiftSecond() const;
    bool CanGetDailyGift() const { return GetNextDailyGiftSecond() == 0; }
    std::shared_ptr<Gift> GetNextDailyGiftData() const;
    bool CanGetShareReward() const;
    bool CanGetRateReward() const;
    std::string GetShareDesc() const;
    std::string GetRateDesc() const;
    std::string GetDailyDate() const;
    void Share();
    // Behind the parental gate: it leads to the store.
    void Rate();
    void GetGiftReward(GiftType type);
    void checkAndCallCanGetReward();

    static std::string TimeText(TimePoint t);
    static TimePoint ParseTimeText(const std::string& text);

private:
    static TimePoint Now();
    void SaveDaily();
    void Grant(GiftType type, const std::shared_ptr<Gift>& row);
    std::string Desc(const std::string& key, const std::shared_ptr<Gift>& row) const;
};
