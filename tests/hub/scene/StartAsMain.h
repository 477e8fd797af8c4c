#pragma once
// The app as main() starts it, for the hub's scene tests: its screen, and the real entry with the settings
// main() reads, so every start-up step runs (the hub's "OtherGameEntry::Init" among them).

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "core/web/NetSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

// The screen main() opens.
inline engine::testing::HarnessOptions MainScreen() {
    engine::testing::HarnessOptions options;
    options.width = BramblyEntry::kScreenWidth;
    options.height = BramblyEntry::kScreenHeight;
    return options;
}

inline void StartAsMainDoes() {
    EntrySettings settings = EntrySettings::Load();
    NetSettings::Load().ApplyToServices();
    engine::GameObject* go = engine::GameObject::Create("BramblyEntry");
    go->SetActive(false);
    settings.ApplyTo(*go->AddComponent<BramblyEntry>());
    go->SetActive(true);
}
