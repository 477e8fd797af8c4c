#pragma once
// Fills the hub's English word-group slots with the English data. Done once at load; a test that emptied the
// hub's slots fills them again with Fill.

class HubEnglishSlots {
public:
    static void Fill();
};
