#pragma once
// Fills the hub's English slots (word groups, star totals, start-up, the English hub, its choice windows and
// every English game) with the English games. Done once at load; a test that emptied the hub's slots fills
// them again with Fill.

class HubEnglishSlots {
public:
    static void Fill();
};
