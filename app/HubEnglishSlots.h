#pragma once
// Fills the hub's English data slots (word groups, star totals, start-up) with the English data. Done once at
// load; a test that emptied the hub's slots fills them again with Fill.

class HubEnglishSlots {
public:
    static void Fill();
};
