#pragma once
// Fills the hub's slot of the parental gate with the service. Done once at load; a test that emptied the
// hub's slots fills it again with Fill.

class HubGateSlots {
public:
    static void Fill();
};
