#pragma once
// Fills the hub's slots of the shop, the purchase bridge and the gifts with the services. Done once at load;
// a test that emptied the hub's slots fills them again with Fill.

class HubShopSlots {
public:
    static void Fill();
};
