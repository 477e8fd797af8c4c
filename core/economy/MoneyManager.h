#pragma once
// The balances of the three currencies: diamonds, hints and claw-machine coins. A currency's item id is its
// type + 20001. Every change is written to the store at once (the map under product name + "_Moneys"), then
// reported through OnMoneyChange and "OnMoneyChange" on EventDispatcher ({type, change}).

#include <string>

#include "core/data/OrderedDict.h"
#include "core/entry/SingerObject.h"
#include "engine/base/Event.h"

class MoneyManager : public SingerObject<MoneyManager> {
public:
    enum MoneyType : int { Money1 = 0, Tool = 1, DollCoin = 2 };

    // (money type, change); several counters attach and detach here.
    engine::Event<int, int> OnMoneyChange;
    std::string CacheName;
    OrderedDict<int, int> moneys;

    MoneyManager();

    // Reads the balances from the store (absent: none). The entry calls it once at start-up.
    void Init();
    int GetMoney(MoneyType typ);
    bool IsEnoughMoney(int value, MoneyType typ);
    void AddMoney(int value, MoneyType typ);
    // False, and nothing changes, when the balance is below value or value is negative.
    bool UseMoney(int value, MoneyType typ);
    // Writes the balances; false when the store refused.
    bool Save();

private:
    void EnsureInit();
    void Changed(MoneyType typ, int change);

    bool inited_ = false;
};
