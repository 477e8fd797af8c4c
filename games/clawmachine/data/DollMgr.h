#pragma once
// The claw machine's model: the dolls, eggs and machines of the three tables, the dolls the child owns, the
// saved state of every machine (its eggs and the time of its last refill), the draws of a refill and of an
// opened egg, and the chosen claw-head skin. The claw window calls Init when it is built; the machine draws,
// saves and opens eggs. Prizes go out through the events, raised from the call that causes them; nothing here
// credits a prize: the reward display does when its flight lands.
//
// Saved keys: "CATCH_DOLLS" (owned ids, "3|7|"), "DOLL_MECHINE_DATA_" + machine id (DollJson), "DOLL_HEAD_SKIN".
// A broken table (an unknown egg, an egg without groups, a group without dolls, an unreadable `group`, `eggs` or
// `ext`, an empty claw-head skin group) is logged and gives no prize.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "core/table/Doll.h"
#include "core/table/DollMechine.h"
#include "core/table/OtherGameSkins.h"
#include "engine/base/Event.h"
#include "games/clawmachine/data/DollEggData.h"
#include "games/clawmachine/rules/DollHeadSpriteData.h"
#include "games/clawmachine/rules/DollMechineSaveData.h"
#include "games/clawmachine/rules/DollRefillClock.h"
#include "games/clawmachine/rules/RateInt.h"

class DollMgr : public SingerObject<DollMgr> {
public:
    using RateInt = ::RateInt;
    using RateGroup = ::RateGroup;
    using DollEggData = ::DollEggData;
    using DollHeadSpriteData = ::DollHeadSpriteData;
    using DollMechineSaveData = ::DollMechineSaveData;
    using DollMechineEggData = ::DollMechineEggData;
    using DollMechineEggRate = ::DollMechineEggRate;
    using DollPtr = std::shared_ptr<Doll>;
    using SkinList = std::vector<std::shared_ptr<OtherGameSkins>>;

    static constexpr std::string_view SAVE_KEY = "CATCH_DOLLS";
    static constexpr std::string_view MECHINE_SAVE_KEY = "DOLL_MECHINE_DATA_";
    static constexpr std::string_view HEAD_SKIN = "DOLL_HEAD_SKIN";
    static constexpr int headSkinGroup = 101;
    static constexpr int kCoinItem = 20003;  // the claw-machine coin currency, DollCoin

    std::vector<int> catchDolls;  // owned doll ids, in the order they were won
    std::map<int, std::vector<DollPtr>> dollByGroup;
    std::map<int, DollPtr> dollById;
    std::vector<DollPtr> dollsSort;  // by group, then id
    std::map<int, std::shared_ptr<DollEggData>> dollEggDatas;
    std::map<int, std::shared_ptr<DollMechine>> mechines;
    std::map<int, std::vector<RateInt>> mechineRate;
    std::map<int, std::shared_ptr<DollMechineSaveData>> mechineSaveDatas;
    std::map<int, DollHeadSpriteData> headSps;
    int CurHeadSkin = 0;
    bool isInit = false;

    engine::Event<int> OnSetClampHead;         // skin id
    engine::Event<DollPtr, bool> OnCatchDoll;  // doll row, already owned
    engine::Event<int, int> OnCatchItem;       // item id, count
    engine::Event<int> OnUnlockDoll;           // doll id

    // Once per process: the owned dolls, then dolls, eggs, machines (with their records) and head skins.
    void Init();

    // The machine's row or record; null (logged) for an id not in the table.
    std::shared_ptr<DollMechine> GetMechine(int id);
    std::shared_ptr<DollMechineSaveData> GetMechineSaveData(int id);
    // Keeps the eggs in the machine's record and writes the whole record. False when nothing was stored.
    bool SaveMechine(int id, std::vector<DollMechineEggData> eggs);
    // The record's refill time becomes now, in memory only: the next SaveMechine writes it.
    void ResetMechineTime(int id);

    // The refill clock: the device clock is read when the machine loads (StartMechineClock; a stored time ahead
    // of it counts as now), then the time grows with the monotonic clock. The getters start it when needed.
    void StartMechineClock(int id);
    bool IsMechineDue(int id);
    // Seconds until the automatic refill, 0 once due (and for an id not in the table, logged).
    int GetMechineRemainSecond(int id);

    // The egg ids of one refill, in drawing order with repeats.
    std::vector<int> ProduceEggs(const std::shared_ptr<DollMechine>& mechine);
    std::shared_ptr<DollEggData> GetEgg(int eggId);
    // What an opened egg holds: a doll (and whether it is owned already), or itemId x count.
    struct Prize {
        DollPtr doll;
        bool owned = false;
        int itemId = 0;
        int count = 0;
    };
    // The prize of an egg drawn by its group rates; none (logged) for a broken table.
    std::optional<Prize> DrawEgg(int eggId);
    // Opens an egg: raises OnCatchItem (coins) or OnCatchDoll with its prize.
    void CatchEgg(int eggId);
    void CatchDoll(const DollPtr& doll);
    void CatchDoll(int dollId);
    void CatchItem(int id, int val);
    // Appends to the owned dolls (no duplicate check), raises OnUnlockDoll, saves.
    void AddDoll(int dollId);
    bool IsUnlockDoll(int dollId) const;
    // Credits the doll's transfer item (an owned doll won again).
    void DollTransferItem(const DollPtr& doll);
    // The head picture of a skin, or null.
    const DollHeadSpriteData* GetHeadSpriteData(int id) const;
    // Chooses, stores and announces the claw-head skin.
    void SetHeadSkin(int id);

private:
    void LoadDolls();
    void LoadEggs();
    void LoadMechines();
    void LoadHeadSkins();
    bool HasMechine(int id);
    DollRefillClock& Clock(int id);

    std::map<int, DollRefillClock> clocks_;
};
