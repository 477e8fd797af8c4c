/*
 * Drives input through a frame: the first hook drains SDL's queue and hands the events to the
 * display, the engine or Input, and the second lets the event system process the resulting state.
 * Start sets up SDL events, a fresh Input and the event system; Stop undoes this, and a set
 * engine_ marks the module as started.
 */
#include "engine/input/InputModule.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

const bool kRegistered = RegisterEngineModule([] { return std::make_unique<InputModule>(); });

}  // namespace

InputModule::InputModule() = default;
InputModule::~InputModule() { Stop(); }

bool InputModule::Start(Engine& engine) {
    // The mouse never makes up touches; touches' made-up mouse events are dropped by Input.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // On failure engine_ is still null, so Stop, which the destructor also calls, does nothing.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        LogError(Concat("Input: SDL events failed: ", SDL_GetError()));
        return false;
    }
    engine_ = &engine;
    Input::Reset();
    eventSystem_ = std::make_unique<EventSystem>();
    hooks_[0] = engine.loop().AddHook(LoopPhase::Input, [this] { PollEvents(); }, -100);
    hooks_[1] = engine.loop().AddHook(LoopPhase::Update, [this] { eventSystem_->Process(); }, -1000);
    return true;
}

void InputModule::Stop() {
    if (!engine_) return;
    // The hooks capture this and one uses eventSystem_, so they go before it is destroyed.
    engine_->loop().RemoveHook(hooks_[0]);
    engine_->loop().RemoveHook(hooks_[1]);
    eventSystem_.reset();
    Input::Reset();
    // Pairs with the SDL_InitSubSystem in Start, as SDL counts these calls.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    engine_ = nullptr;
}

void InputModule::PollEvents() {
    // Comes before the events: it clears the last frame's edges, and would wipe this frame's if it
    // ran after them.
    Input::BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The display gets each event first, so Input converts positions with the display already
        // up to date.
        if (Display* display = Display::current()) display->HandleEvent(event);
        switch (event.type) {
            case SDL_QUIT:
                // As on the phone: components hear the pause before the app goes, so nothing unsaved is lost.
                engine_->SetPaused(true);
                engine_->RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine_->SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine_->SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: engine_->SetPaused(true); break;
                    case SDL_WINDOWEVENT_RESTORED: engine_->SetPaused(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine_->SetFocused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: engine_->SetFocused(false); break;
                    default: break;
                }
                break;
            default:
                Input::HandleEvent(event);
                break;
        }
    }
}

}  // namespace engine
