#pragma once
// Fills the hub's advert slots with the advert facade. Done once at load; a test that emptied the hub's
// slots fills them again with Fill.

class HubAdsSlots {
public:
    static void Fill();
};
