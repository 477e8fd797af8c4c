#pragma once
// The flash of one sudoku cell when a placement completes its row, column or box: its light comes on after a
// delay and goes off flashTime later. A new flash or Hide cancels the pending one.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

class SudokuEleFlashComponent : public engine::Component {
    ENGINE_COMPONENT(SudokuEleFlashComponent)

public:
    engine::Ref<engine::GameObject> light;
    float flashTime = 0.2f;

    void Flash(float delay);
    void Show();
    void Hide();

private:
    engine::RoutineHandle pending_;
};
