/*
 * Keeps the named start-up slots and the trace of the current start in one process-wide state.
 * Subsystems fill slots ahead of time, then the entry begins a trace, records its own steps and
 * runs slots by name, and finally has leftover names reported. Nothing here locks, so calls must
 * not overlap between threads.
 */
#include "core/entry/StartupSteps.h"

#include <fstream>
#include <map>
#include <set>

#include "engine/base/Log.h"

namespace {

// BeginTrace empties ran and trace but leaves slots, which were filled before the entry awoke. ran
// holds the names asked for, whether filled or not.
struct State {
    std::map<std::string, StartupSteps::Step, std::less<>> slots;
    std::set<std::string, std::less<>> ran;
    std::vector<std::string> trace;
};

// Built on first use because Fill is called from static initialisers of other source files, whose
// order is not fixed; a plain global might not be constructed yet.
State& S() {
    static State state;
    return state;
}

}  // namespace

// Filling a name again replaces its step, and clearing an unfilled one does nothing.
bool StartupSteps::Fill(std::string_view name, Step step) {
    if (step) {
        S().slots[std::string(name)] = std::move(step);
    } else if (auto it = S().slots.find(name); it != S().slots.end()) {
        S().slots.erase(it);
    }
    return true;
}

bool StartupSteps::IsFilled(std::string_view name) {
    return S().slots.find(name) != S().slots.end();
}

StartupSteps::Step StartupSteps::Get(std::string_view name) {
    auto it = S().slots.find(name);
    return it == S().slots.end() ? Step{} : it->second;
}

void StartupSteps::BeginTrace() {
    S().trace.clear();
    S().ran.clear();
}

void StartupSteps::Record(std::string_view name) {
    S().trace.emplace_back(name);
}

void StartupSteps::Run(std::string_view name, ProjectEntry& entry) {
    S().ran.emplace(name);
    auto it = S().slots.find(name);
    if (it == S().slots.end()) {
        // An empty "SoundManager::Init" leaves the line "SoundManager::Init skipped" in the trace.
        S().trace.push_back(std::string(name) + " skipped");
        engine::Log(engine::Concat("ProjectEntry: ", name, " skipped"));
        return;
    }
    Record(name);
    // A copy: the step may fill or clear slots itself.
    Step step = it->second;
    step(entry);
}

namespace {

// The slots the entries run (see the header). A filled slot of another name is a misspelling; a known one
// that did not run is fine, as entries other than the app's (tests) run no init-hook slots.
bool KnownSlot(std::string_view name) {
    static const std::set<std::string_view> known = {
        "UIManager::Init", "SoundManager::Init", "ShakeManager::Init", "LanguageManager::Init",
        "WindowDirSetMgr::Init", "WindowDirSetMgr::Add", "ShopWindow.HasNoAd", "GiftMgr::Init",
        "OtherGameEntry::Init", "AdsWrap::Init", "SoundManager.IsOneToggle", "NetParamsExtends.OnGetWebBack",
        "NetParamsExtends::Init", "InterpolateNewWrap::Init", "TavoBookWrap::Init", "MainPanel::Show"};
    return known.contains(name);
}

}  // namespace

// A step filled as "UIManger::Init" is logged here, since no Run asked for that name and the known
// list lacks it. A new slot name belongs in that list as well, or entries that never run it log an
// error.
void StartupSteps::ReportUnused() {
    for (const auto& [name, step] : S().slots)
        if (!S().ran.contains(name) && !KnownSlot(name))
            engine::LogError(engine::Concat("StartupSteps: slot \"", name, "\" is filled but no step runs it"));
}

const std::vector<std::string>& StartupSteps::trace() {
    return S().trace;
}

bool StartupSteps::WriteTrace(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& line : S().trace) out << line << '\n';
    // Flushed before the test so that errors in writing the buffer count too; a file that failed
    // to open also gives false.
    out.flush();
    return static_cast<bool>(out);
}
