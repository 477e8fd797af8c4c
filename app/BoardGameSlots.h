#pragma once
// Fills the hub's slots into the board games (seat set-up, animal chess, the map window, the skin carousel's
// unlock dialog) and the seat kit the party game borrows (avatars, avatar picker, winner window). Run from a
// static initialiser of the app library; tests call it again after emptying slots.

class BoardGameSlots {
public:
    static void Fill();
};
