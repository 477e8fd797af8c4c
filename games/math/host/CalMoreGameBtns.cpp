/*
 * Gives each button in btns an empty click handler on Awake; btns is registered as a field so a
 * layout can supply it.
 */
#include "games/math/host/CalMoreGameBtns.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CalMoreGameBtns>(
    [](engine::TypeBuilder<CalMoreGameBtns>& type) { type.Field("btns", &CalMoreGameBtns::btns); });
}  // namespace

void CalMoreGameBtns::Awake() {
    for (const auto& btn : btns) Window::SetOnClick(btn.Get(), [] {});
}
