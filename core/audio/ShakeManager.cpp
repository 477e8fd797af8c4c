/*
 * Keeps the vibration switch in memory and in the prefs. The start-up step reads it through Init,
 * the setter writes both places, and Shake consults only the value in memory, which is on until
 * Init has run.
 */
#include "core/audio/ShakeManager.h"

#include "core/entry/StartupSteps.h"
#include "engine/platform/Application.h"
#include "engine/platform/Vibration.h"
#include "engine/storage/Prefs.h"

namespace {

const bool kInitSlot = StartupSteps::Fill("ShakeManager::Init", [](ProjectEntry&) { ShakeManager::inst().Init(); });

std::string Key() {
    return engine::Application::productName() + "_IsOpenShake";
}

}  // namespace

void ShakeManager::Init() {
    isOpenShake_ = engine::Prefs::GetInt(Key(), 1) == 1;
}

void ShakeManager::SetIsOpenShake(bool value) {
    isOpenShake_ = value;
    engine::Prefs::SetInt(Key(), value ? 1 : 0);
}

void ShakeManager::Shake() {
    if (isOpenShake_) engine::Vibration::Vibrate();
}
