#pragma once
// Fills the hub's slots into ludo, snakes and ladders and tic-tac-toe. Run from a static initialiser of the app
// library; tests call it again after emptying slots.

class RaceGameSlots {
public:
    static void Fill();
};
