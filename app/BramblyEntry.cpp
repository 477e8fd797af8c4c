/*
 * Drives the app's start-up from one table of step names: the entry makes itself reachable, the
 * base class initialises, then the remaining steps run in table order with the entry as argument.
 */
#include "app/BramblyEntry.h"

#include "core/economy/MoneyManager.h"
#include "core/entry/StartupSteps.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"

namespace {

const bool kRegistered = engine::RegisterComponent<BramblyEntry, ProjectEntry>();

engine::Ref<BramblyEntry>& Instance() {
    static engine::Ref<BramblyEntry> entry;
    return entry;
}

}  // namespace

// The count of 13 in the header must match this table. Name 0 is just recorded, while 1 to 12 are
// run.
const char* const BramblyEntry::kDoInitSteps[] = {
    "BramblyEntry.inst",
    "WindowDirSetMgr::Init",
    "WindowDirSetMgr::Add",
    "ShopWindow.HasNoAd",
    "GiftMgr::Init",
    "OtherGameEntry::Init",
    "AdsWrap::Init",
    "SoundManager.IsOneToggle",
    "NetParamsExtends.OnGetWebBack",
    "NetParamsExtends::Init",
    "InterpolateNewWrap::Init",
    "TavoBookWrap::Init",
    "MainPanel::Show",
};

BramblyEntry* BramblyEntry::inst() {
    return Instance().Get();
}

void BramblyEntry::DoInit() {
    StartupSteps::Record(kDoInitSteps[0]);
    // Set before the base init and the steps, so code they call can already use inst().
    Instance() = this;
    ProjectEntry::DoInit();
    // Each of the others belongs to a later subsystem, which fills its slot.
    for (int i = 1; i < kDoInitStepCount; ++i) StartupSteps::Run(kDoInitSteps[i], *this);
}

void BramblyEntry::Add100Money() {
    auto& money = MoneyManager::inst();
    money.AddMoney(100, MoneyManager::Money1);
    money.Save();
}
