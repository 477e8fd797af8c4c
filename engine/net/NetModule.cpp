// Polls the shared HTTP client once a frame, before the scene's updates, so completions and the routines
// waiting on them see replies in the same frame. Requests still running at shutdown are dropped.
// libcurl starts loading with the module, in the background, while the scene starts up; the module's stop
// leaves no libcurl handle or load behind for the process's exit.

#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/LoopHookModule.h"

namespace engine {
namespace {

const bool kRegistered = RegisterLoopHookModule({.name = "net",
                                                 .order = 30,
                                                 .phase = LoopPhase::FrameStart,
                                                 .hookOrder = -50,
                                                 .hook = [] { HttpClient::Shared().Poll(); },
                                                 .onStart = [] { CurlLibrary::Shared().StartLoading(); },
                                                 .onStop = [] {
                                                     HttpClient::Shared().Disconnect();
                                                     CurlLibrary::Shared().WaitForLoader();
                                                 }});

}  // namespace
}  // namespace engine
