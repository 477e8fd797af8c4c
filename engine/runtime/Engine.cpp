/*
 * Builds the clock, loop and scene, starts the registered modules on top of them and drives frames
 * until a quit is requested. The constructor makes the engine current, Start opens storage before
 * any module starts, and Run repeats RunFrame. Destruction takes things down in dependency order,
 * with the loop last, and then restores the engine that was current before.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

Engine* gCurrent = nullptr;

// Built on first use, because modules register from static initialisers, whose order across source
// files is not fixed.
std::vector<EngineModuleFactory>& Factories() {
    static std::vector<EngineModuleFactory> factories;
    return factories;
}

constexpr double kHeadlessFrame = 1.0 / 60.0;

}  // namespace

bool RegisterEngineModule(EngineModuleFactory factory) {
    Factories().push_back(std::move(factory));
    return true;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)), previous_(gCurrent) {
    if (options_.headless) options_.virtualClock = true;
    SetLogLevel(options_.logLevel);
    if (options_.virtualClock) {
        auto clock = std::make_unique<VirtualClock>();
        // A second, non-owning pointer to the same clock; it stays null on real time, which is how
        // RunFrame and Run tell the two modes apart.
        virtual_ = clock.get();
        clock_ = std::move(clock);
    } else {
        clock_ = std::make_unique<RealClock>();
    }
    loop_ = std::make_unique<MainLoop>(*clock_);
    scene_ = std::make_unique<Scene>();
    scene_->AttachTo(*loop_);
    loop_->AddHook(LoopPhase::FrameStart, [] { Resources::RunDeferred(); }, -100);
    gCurrent = this;
}

Engine::~Engine() {
    // Components may still call into modules (sound, network) from OnDestroy, so the scene goes first.
    scene_->Clear();
    // Modules stop while the loop still exists, since Stop may remove hooks from it.
    StopModules();
    scene_.reset();
    Resources::UnloadAll();
    Prefs::Close();
    loop_.reset();
    // An engine destroyed while a newer one is current leaves the newer one in place.
    if (gCurrent == this) gCurrent = previous_;
}

Engine* Engine::Current() { return gCurrent; }

bool Engine::Start() {
    if (started_) return true;
    DataFolder::Set(options_.dataDir.empty() ? DataFolder::DefaultFor("brambly") : options_.dataDir);
    if (!Prefs::Open(DataFolder::Get() / "prefs.sqlite"))
        LogError("Engine: preferences unavailable; starting with defaults");
    if (!options_.contentDir.empty()) Resources::SetRoot(options_.contentDir);

    // The factories stay registered, so each engine gets modules of its own. The stable sort keeps
    // registration order among equal orders.
    for (auto& factory : Factories()) modules_.push_back(factory());
    std::stable_sort(modules_.begin(), modules_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
    for (auto& m : modules_) {
        // After a failure the later modules stay in the list unstarted, and the destructor still
        // calls Stop on them, so Stop must cope with a module that never started.
        if (!m->Start(*this)) {
            LogError(Concat("Engine: module ", m->name(), " failed to start"));
            return false;
        }
    }
    started_ = true;
    return true;
}

void Engine::StopModules() {
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->Stop();
    modules_.clear();
}

void Engine::RunFrame() {
    if (virtual_) virtual_->Advance(kHeadlessFrame);
    if (firstFrame_) {
        firstFrame_ = false;
        // As on the phone: everything present at start-up hears it is not paused, after its Awake.
        scene_->BroadcastApplicationPause(false);
    }
    loop_->RunFrame();
    ++framesRun_;
    // With frames at 3, the third call raises the flag and Run ends. RunFrame itself does not
    // check it.
    if (options_.frames > 0 && framesRun_ >= options_.frames) quitRequested_ = true;
}

void Engine::Run() {
    using SteadyClock = std::chrono::steady_clock;
    auto next = SteadyClock::now();
    while (!quitRequested_) {
        RunFrame();
        // Virtual time needs no pacing, so these frames run back to back.
        if (virtual_) continue;
        // Hold the target rate even on faster displays; several games count frames.
        int fps = std::max(1, Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60);
        // The deadline moves on from the previous deadline, not from now, so a late frame shortens
        // the next wait: at 60 fps a 20 ms frame leaves about 13.3 ms for the one after.
        next += std::chrono::nanoseconds(1'000'000'000LL / fps);
        auto now = SteadyClock::now();
        if (next < now - std::chrono::milliseconds(250)) next = now;  // after a stall, do not race to catch up
        std::this_thread::sleep_until(next);
    }
}

void Engine::SetPaused(bool paused) {
    // Repeated reports of the same state are dropped, so modules and components hear only changes.
    if (paused_ == paused) return;
    paused_ = paused;
    for (auto& m : modules_) m->OnPause(paused);
    scene_->BroadcastApplicationPause(paused);
}

void Engine::SetFocused(bool focused) { scene_->BroadcastApplicationFocus(focused); }

}  // namespace engine
