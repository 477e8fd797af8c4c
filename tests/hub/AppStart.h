#pragma once
// Starts the app in the current engine as main() does: the packaged entry settings and service settings on
// the one entry component, which wakes only once they are set.

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "core/web/NetSettings.h"
#include "engine/scene/GameObject.h"

inline void StartAsMainDoes() {
    EntrySettings settings = EntrySettings::Load();
    NetSettings::Load().ApplyToServices();
    engine::GameObject* go = engine::GameObject::Create("BramblyEntry");
    go->SetActive(false);
    settings.ApplyTo(*go->AddComponent<BramblyEntry>());
    go->SetActive(true);
}
