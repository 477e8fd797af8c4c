#pragma once
// Fills the hub's claw-machine slots: the launcher's window opening and the claw-head window's unlock
// callback. Done once at load; a test that emptied the hub's slots fills them again with Fill.

class HubClawSlots {
public:
    static void Fill();
};
