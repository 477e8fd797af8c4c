#pragma once
// The start-up order is written once, in ProjectEntry::Awake and BramblyEntry::DoInit. Steps that other
// subsystems provide are named slots there; each subsystem fills its slot from its own library (a static
// initialiser beside the class), so none of them can reorder start-up:
//
//   const bool kSlot = StartupSteps::Fill("UIManager::Init", [](ProjectEntry&) { UIManager::inst().Init(); });
//
// Slots of ProjectEntry: "UIManager::Init", "SoundManager::Init", "ShakeManager::Init".
// Slots of BramblyEntry::DoInit: "WindowDirSetMgr::Init", "WindowDirSetMgr::Add", "ShopWindow.HasNoAd",
// "GiftMgr::Init", "OtherGameEntry::Init", "AdsWrap::Init", "SoundManager.IsOneToggle",
// "NetParamsExtends.OnGetWebBack", "NetParamsExtends::Init", "InterpolateNewWrap::Init", "TavoBookWrap::Init",
// "MainPanel::Show".
//
// Every step appends its name to the start-up trace as it begins; an empty slot appends its name followed by
// " skipped" (and logs it). `--trace FILE` writes the trace of a run.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ProjectEntry;

class StartupSteps {
public:
    using Step = std::function<void(ProjectEntry& entry)>;

    // Fills (or, with an empty step, clears) a slot. Returns true so it can initialise a static.
    static bool Fill(std::string_view name, Step step);
    static bool IsFilled(std::string_view name);
    // The slot's step, empty when unfilled (for tests that stand in for a slot and put it back).
    static Step Get(std::string_view name);

    // Starts a new trace; the entry calls it first thing.
    static void BeginTrace();
    // A step done in place.
    static void Record(std::string_view name);
    // Runs a slot, or records and logs it as skipped when nobody filled it.
    static void Run(std::string_view name, ProjectEntry& entry);
    // Logs filled slots that no step ran (a misspelt name); the entry calls it after start-up.
    static void ReportUnused();

    static const std::vector<std::string>& trace();
    // One step a line; false when the file could not be written.
    static bool WriteTrace(const std::filesystem::path& file);
};
