#pragma once
// SDL_mixer opened at run time instead of linked: with its decoders it brings a dozen libraries whose loading
// would otherwise come before main on every start. The audio module starts the load once the app runs;
// opening the device waits for it.

#include <SDL_mixer.h>

namespace engine {

// The SDL_mixer functions engine/audio calls, with their exact types.
struct MixerApi {
    decltype(&::Mix_Init) Init;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_ChannelFinished) ChannelFinished;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_LoadMUS_RW) LoadMUS_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_HaltMusic) HaltMusic;
    decltype(&::Mix_PauseMusic) PauseMusic;
    decltype(&::Mix_ResumeMusic) ResumeMusic;
    decltype(&::Mix_PlayingMusic) PlayingMusic;
    decltype(&::Mix_VolumeMusic) VolumeMusic;
};

class MixerLibrary {
public:
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

    // Starts the load in the background; does nothing once started.
    static void StartLoading();
    // Whether a load ran to its end, without waiting.
    static bool LoadFinished();
    // The functions; null when the library or one of them is missing (logged once). Loads here when nothing
    // started it.
    static const MixerApi* Api();
    // The functions for code that runs only while the device is open, which needs them loaded.
    static const MixerApi& Loaded();
    // Waits for a load still running; due before the process exits, so that exit handlers the libraries
    // register while loading never run beside their loading.
    static void WaitForLoader();
};

}  // namespace engine
