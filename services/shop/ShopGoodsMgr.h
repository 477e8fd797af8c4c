#pragma once
// The shop's goods, their purchases left today and the buy rule. The day is the device's local calendar day:
// the first look at the stock on a later day gives every goods its daily limit again (a clock set back starts
// no new day, and a save never moves the stock day back). A purchase takes the price, raises OnBuy(Success)
// (whose handler, the hub's, grants the goods) and saves the stock in one grouped write of the preferences,
// so a kill keeps all of it or none.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/entry/SingerObject.h"
#include "core/table/ShopGoods.h"
#include "engine/base/Event.h"
#include "services/calendar/CalendarDay.h"

class ShopGoodsMgr : public SingerObject<ShopGoodsMgr> {
public:
    enum BuyResult : int { Success = 0, MonehyUnEnough = 1, RemainUnEnough = 2, NoGoods = 3 };
    // money_type of goods paid with one watched rewarded video.
    static constexpr int kVideoMoneyType = 99;
    static constexpr const char* timeKey = "ShopGoodsMgr_TimeKey";
    static constexpr const char* remainKey = "ShopGoodsMgr_RemainKey";

    struct GoodsRemainData {
        int id = 0;
        int remain = 0;
    };

    // Raised by every Buy: (result, goods id). The hub sets it.
    std::function<void(BuyResult, int)> OnBuy;
    // After a price in a currency was paid: (currency type, "USE_DIAMOND_GOODS_" + goods id).
    engine::Event<int, const std::string&> OnBuyByMoney;

    std::map<int, std::shared_ptr<ShopGoods>> dict;
    std::vector<GoodsRemainData> remainDatas;
    CalendarDay saveTime;

    // Reads the table and the saved stock; later calls read them again (tests).
    void Init();
    std::shared_ptr<ShopGoods> GetGoods(int id) const;
    // Rows of that money type in table order; for a currency only those whose item the shop sells.
    std::vector<std::shared_ptr<ShopGoods>> GetGoodses(int moneyType) const;
    // Purchases left today; 0 for goods without an entry.
    int GetRemain(int id);
    void Buy(int id);

private:
    void StartNewDayIfDue();
    void FillFromTable();
    void Save();
};
