#pragma once
// The one decision in front of everything that leads a child to a store or real money (the home screen's
// store button, more games, house-advert installs, the rate gift, diamond packs): while the remote switch
// isParentCtrl is 1 (as the core keeps it before the switch list arrives, after a failure and without a
// matching row) the action waits behind the parental gate; otherwise it runs at once. Without the gate's
// layout nothing runs.

#include <functional>

class ParentGate {
public:
    static bool IsOn();
    static void Guard(std::function<void()> action);
};
