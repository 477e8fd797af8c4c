#include "engine/render/Screen.h"

#include <SDL.h>

#include <optional>

#include "engine/render/Display.h"

namespace engine {
namespace {
int sleep = Screen::kSystemSetting;
// The side of the last request carried out, and a request waiting for the next frame.
ScreenOrientation requested = ScreenOrientation::Portrait;
std::optional<ScreenOrientation> pending;
ScreenOrientation asked = ScreenOrientation::Portrait;
}  // namespace

int Screen::width() {
    return Display::current() ? Display::current()->width() : 1080;
}
int Screen::height() {
    return Display::current() ? Display::current()->height() : 1920;
}

float Screen::dpi() {
    Display* d = Display::current();
    if (!d || d->headless() || !d->sdlWindow()) return 160.0f;
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(d->sdlWindow()), &ddpi, nullptr, nullptr) != 0) return 96.0f;
    return ddpi;
}

ScreenOrientation Screen::orientation() {
    // A turn asked for reads as done, so code that turns the screen only when it is not turned yet does not
    // ask twice or undo a request of the same frame; the size changes when the turn is carried out.
    if (pending && *pending != ScreenOrientation::AutoRotation) return *pending;
    bool landscape = width() > height();
    if (landscape) return requested == ScreenOrientation::LandscapeRight ? requested : ScreenOrientation::LandscapeLeft;
    return requested == ScreenOrientation::PortraitUpsideDown ? requested : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    pending = asked = orientation;
}

ScreenOrientation Screen::requestedOrientation() {
    return asked;
}

bool Screen::orientationPending() {
    return pending.has_value();
}

void Screen::ResetOrientation() {
    pending.reset();
    requested = asked = ScreenOrientation::Portrait;
}

void Screen::ApplyPendingOrientation() {
    if (!pending) return;
    const ScreenOrientation orientation = *pending;
    pending.reset();
    if (orientation == ScreenOrientation::AutoRotation) return;
    requested = orientation;
    Display* d = Display::current();
    if (!d) return;
    bool wantLandscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    bool isLandscape = d->width() > d->height();
    if (wantLandscape == isLandscape) return;
    if (d->headless()) {
        d->Resize(d->height(), d->width());
    } else if (d->sdlWindow()) {
        int w = 0, h = 0;
        SDL_GetWindowSize(d->sdlWindow(), &w, &h);
        d->Resize(h, w);
    }
}

int Screen::sleepTimeout() {
    return sleep;
}

void Screen::SetSleepTimeout(int timeout) {
    sleep = timeout;
    if (timeout == kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine
