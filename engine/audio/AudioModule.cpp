// Brings the audio device up with the engine (the dummy driver when headless) and delivers the effect
// channels' finished signals once a frame. Pausing the app pauses every sound, as on the phone. SDL_mixer
// starts loading when the engine is prepared and the device opens on its first use, so the loading overlaps
// the app's start-up instead of holding it.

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

    void Prepare() override { MixerLibrary::StartLoading(); }

    bool Start(Engine& engine) override {
        // A machine without sound still runs: Open falls back to silence on its own.
        AudioDevice::OpenOnFirstUse(engine.options().headless);
        loop_ = &engine.loop();
        hook_ = loop_->AddHook(LoopPhase::FrameStart, [] {
            AudioDevice::OpenIfAsked();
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
};

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<AudioModule>(); });

}  // namespace
}  // namespace engine
