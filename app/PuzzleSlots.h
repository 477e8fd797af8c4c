#pragma once
// Fills the hub's slots of the picture puzzles with their windows.

class PuzzleSlots {
public:
    static void Fill();
};
