// Brings the audio device up with the engine (the dummy driver when headless) and delivers the effect
// channels' finished signals once a frame. Pausing the app pauses every sound, as on the phone. SDL_mixer
// is opened at run time once the app runs, and the device with it, so neither holds the start.

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"

namespace engine {
namespace {

class AudioModule final : public EngineModule {
public:
    std::string_view name() const override { return "audio"; }
    int order() const override { return 20; }

    bool Start(Engine& engine) override {
        // A machine without sound still runs: Open falls back to silence on its own.
        AudioDevice::OpenOnFirstUse(engine.options().headless);
        loop_ = &engine.loop();
        hook_ = loop_->AddHook(LoopPhase::FrameStart, [this] {
            // Loading beside the start-up slowed it (the two fault in fresh memory side by side), so SDL_mixer
            // loads from the second frame; the device opens once it is in, or at a sound asked for before.
            if (++frames_ == 2) MixerLibrary::StartLoading();
            if (MixerLibrary::LoadFinished()) AudioDevice::OpenIfAsked();
            AudioDevice::Poll();
        });
        return true;
    }

    void Stop() override {
        if (loop_) loop_->RemoveHook(hook_);
        loop_ = nullptr;
        AudioDevice::Close();
        MixerLibrary::WaitForLoader();
    }

    void OnPause(bool paused) override {
        if (!AudioDevice::isOpen()) return;
        if (paused) {
            MixerLibrary::Loaded().Pause(-1);
            MixerLibrary::Loaded().PauseMusic();
        } else {
            MixerLibrary::Loaded().Resume(-1);
            MixerLibrary::Loaded().ResumeMusic();
        }
    }

private:
    MainLoop* loop_ = nullptr;
    int hook_ = 0;
    int frames_ = 0;
};

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<AudioModule>(); });

}  // namespace
}  // namespace engine
