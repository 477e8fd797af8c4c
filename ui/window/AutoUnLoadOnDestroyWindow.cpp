/*
 * Registers the window under its Window base and unloads unused assets from the hook that
 * Window::OnDestroy calls.
 */
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

const bool kRegistered = engine::RegisterComponent<AutoUnLoadOnDestroyWindow, Window>();

}  // namespace

void AutoUnLoadOnDestroyWindow::DoDestroy() {
    engine::Resources::UnloadUnusedAssets();
}
