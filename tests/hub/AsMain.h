#pragma once
// The app as main() starts it, for scene tests: its screen, and the real entry with its settings.

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "app/HubAdsSlots.h"
#include "app/HubClawSlots.h"
#include "app/HubEnglishSlots.h"
#include "app/HubGateSlots.h"
#include "app/HubMathSlots.h"
#include "app/HubShopSlots.h"
#include "app/PartyGameSlots.h"
#include "core/web/NetSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

namespace as_main {

inline engine::testing::HarnessOptions Screen() {
    engine::testing::HarnessOptions options;
    options.width = BramblyEntry::kScreenWidth;
    options.height = BramblyEntry::kScreenHeight;
    return options;
}

inline void StartEntry() {
    EntrySettings settings = EntrySettings::Load();
    NetSettings::Load().ApplyToServices();
    engine::GameObject* go = engine::GameObject::Create("BramblyEntry");
    go->SetActive(false);
    settings.ApplyTo(*go->AddComponent<BramblyEntry>());
    go->SetActive(true);
}

// The hub's slots filled from app/ again, as at load, after a fixture emptied them.
inline void FillSlots() {
    HubAdsSlots::Fill();
    HubClawSlots::Fill();
    HubEnglishSlots::Fill();
    HubGateSlots::Fill();
    HubMathSlots::Fill();
    HubShopSlots::Fill();
    PartyGameSlots::Fill();
}

}  // namespace as_main
