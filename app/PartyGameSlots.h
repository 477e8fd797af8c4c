#pragma once
// Fills the hub's slots of the party guessing game with its panels, play window and team store.

class PartyGameSlots {
public:
    static void Fill();
};
