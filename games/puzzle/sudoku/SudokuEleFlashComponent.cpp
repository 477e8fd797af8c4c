/*
 * Runs a cell's light as one cancellable routine, whose handle is kept in pending_.
 */
#include "games/puzzle/sudoku/SudokuEleFlashComponent.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SudokuEleFlashComponent>([](auto& type) {
    type.Field("light", &SudokuEleFlashComponent::light);
    type.Field("flashTime", &SudokuEleFlashComponent::flashTime);
});
}  // namespace

// With delay 0.1 and flashTime 0.2 the light is on from 0.1 to 0.3 s. An inactive object only gets
// its light switched off.
void SudokuEleFlashComponent::Flash(float delay) {
    Hide();
    if (!gameObject()->activeInHierarchy()) return;
    pending_ = StartRoutine([this, delay]() -> engine::Routine {
        if (delay > 0) co_await engine::WaitSeconds{delay};
        Show();
        co_await engine::WaitSeconds{flashTime};
        // Hide is not used here, as it would stop the routine now running.
        if (engine::GameObject* go = light.Get()) go->SetActive(false);
    });
}

void SudokuEleFlashComponent::Show() {
    if (engine::GameObject* go = light.Get()) go->SetActive(true);
}

void SudokuEleFlashComponent::Hide() {
    StopRoutine(pending_);
    pending_ = {};
    if (engine::GameObject* go = light.Get()) go->SetActive(false);
}
