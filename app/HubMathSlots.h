#pragma once
// Fills the hub's math host slot with the math games' host panel. Done once at load; a test that emptied the
// hub's slots fills it again with Fill.

class HubMathSlots {
public:
    static void Fill();
};
