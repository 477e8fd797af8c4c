/*
 * Keeps the count and its label in step: resetting and adding both go through SetTxt, which stores
 * the number before showing it.
 */
#include "games/board/ludo/LudoFinalPoint.h"

#include <string>

#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LudoFinalPoint>([](engine::TypeBuilder<LudoFinalPoint>& type) {
    type.Field("txt", &LudoFinalPoint::txt);
    type.Field("num", &LudoFinalPoint::num);
});
}  // namespace

void LudoFinalPoint::SetTxt(int i) {
    num = i;
    Window::SetText(txt.Get(), i == 0 ? std::string() : std::to_string(i));
}
