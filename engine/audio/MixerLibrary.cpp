/*
 * Fills one table of SDL_mixer function pointers from the library opened at run time and hands it
 * out in two ways. Api goes through the loader and answers null when the library is not usable;
 * Loaded returns the table as it stands. Code therefore needs one successful Api call, as in
 * AudioDevice::Open, before it may call through Loaded.
 */
#include "engine/audio/MixerLibrary.h"

#include <pthread.h>

#include "engine/base/RuntimeLibrary.h"

namespace engine {
namespace {

// Zero-initialised, so each pointer is null until BindAll sets it.
MixerApi api{};

bool BindAll(void* handle, std::string& error) {
    std::string missing;
    RuntimeLibrary::Bind(handle, "Mix_Init", api.Init, missing);
    RuntimeLibrary::Bind(handle, "Mix_Quit", api.Quit, missing);
    RuntimeLibrary::Bind(handle, "Mix_OpenAudio", api.OpenAudio, missing);
    RuntimeLibrary::Bind(handle, "Mix_CloseAudio", api.CloseAudio, missing);
    RuntimeLibrary::Bind(handle, "Mix_QuerySpec", api.QuerySpec, missing);
    RuntimeLibrary::Bind(handle, "Mix_AllocateChannels", api.AllocateChannels, missing);
    RuntimeLibrary::Bind(handle, "Mix_ChannelFinished", api.ChannelFinished, missing);
    RuntimeLibrary::Bind(handle, "Mix_LoadWAV_RW", api.LoadWAV_RW, missing);
    RuntimeLibrary::Bind(handle, "Mix_LoadMUS_RW", api.LoadMUS_RW, missing);
    RuntimeLibrary::Bind(handle, "Mix_FreeChunk", api.FreeChunk, missing);
    RuntimeLibrary::Bind(handle, "Mix_FreeMusic", api.FreeMusic, missing);
    RuntimeLibrary::Bind(handle, "Mix_PlayChannel", api.PlayChannel, missing);
    RuntimeLibrary::Bind(handle, "Mix_HaltChannel", api.HaltChannel, missing);
    RuntimeLibrary::Bind(handle, "Mix_Playing", api.Playing, missing);
    RuntimeLibrary::Bind(handle, "Mix_Volume", api.Volume, missing);
    RuntimeLibrary::Bind(handle, "Mix_Pause", api.Pause, missing);
    RuntimeLibrary::Bind(handle, "Mix_Resume", api.Resume, missing);
    RuntimeLibrary::Bind(handle, "Mix_PlayMusic", api.PlayMusic, missing);
    RuntimeLibrary::Bind(handle, "Mix_HaltMusic", api.HaltMusic, missing);
    RuntimeLibrary::Bind(handle, "Mix_PauseMusic", api.PauseMusic, missing);
    RuntimeLibrary::Bind(handle, "Mix_ResumeMusic", api.ResumeMusic, missing);
    RuntimeLibrary::Bind(handle, "Mix_PlayingMusic", api.PlayingMusic, missing);
    RuntimeLibrary::Bind(handle, "Mix_VolumeMusic", api.VolumeMusic, missing);
    // One missing function fails the whole library, so after a successful bind callers need not
    // check single entries.
    if (missing.empty()) return true;
    error = "it lacks " + missing;
    return false;
}

RuntimeLibrary& Library() {
    static RuntimeLibrary library(MixerLibrary::kSoname, "Audio", "playing nothing", BindAll);
    // The handler runs in the parent just before a fork. A child gets only the forking thread, so
    // a fork during the load would leave it with a half-done load and locks that nobody releases.
    // Being static, it is registered once, after the library it refers to is constructed.
    static const bool waitsAtFork = pthread_atfork([] { library.WaitForLoader(); }, nullptr, nullptr) == 0;
    (void)waitsAtFork;
    return library;
}

}  // namespace

bool MixerLibrary::LoadFinished() {
    return Library().LoadFinished();
}

void MixerLibrary::StartLoading() {
    Library().StartLoading();
}

const MixerApi* MixerLibrary::Api() {
    return Library().Ready() ? &api : nullptr;
}

const MixerApi& MixerLibrary::Loaded() {
    return api;
}

void MixerLibrary::WaitForLoader() {
    Library().WaitForLoader();
}

}  // namespace engine
