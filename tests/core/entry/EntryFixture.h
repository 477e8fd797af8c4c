#pragma once
// Starts an entry component the way main() does: values set before the object wakes.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/BramblyEntry.h"
#include "core/entry/ProjectEntry.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

// Records the hooks of start-up, update and save in the order they run.
class RecordingEntry : public ProjectEntry {
    ENGINE_COMPONENT(RecordingEntry)
public:
    static inline std::vector<std::string> calls;

protected:
    void DoInit() override { calls.push_back("DoInit"); }
    void DoSave() override { calls.push_back("DoSave"); }
    void FirstInit() override { calls.push_back("FirstInit"); }
    void DoInitAppAwake() override { calls.push_back("DoInitAppAwake"); }
    void DoUpdate() override { calls.push_back("DoUpdate"); }
};

// The screen the real app opens on, for tests that start its entry.
inline engine::testing::HarnessOptions AppScreen() {
    return {.width = BramblyEntry::kScreenWidth, .height = BramblyEntry::kScreenHeight};
}

template <typename T>
T* StartEntry(bool isTest = false, ProjectEntry::AndroidPlatform platform = ProjectEntry::Google) {
    engine::GameObject* go = engine::GameObject::Create(std::string(T::kClassName));
    go->SetActive(false);
    T* entry = go->AddComponent<T>();
    entry->IsTest = isTest;
    entry->platform = platform;
    entry->google_appLink = "https://play.google.com/store/apps/details?id=org.brambly.kids";
    go->SetActive(true);
    return entry;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
