#pragma once
// Plain singletons and loaded tables live from first use to the end of the process. Tests need every case
// to start clean, so each one registers how to drop itself here; ResetForTests() drops them all (newest
// first) and the next use builds them afresh. Test-only: the app never calls it.

#include <functional>

class SingletonRegistry {
public:
    static void Track(std::function<void()> reset);
    // For the statics of a class that is never created: the reset runs at every ResetForTests, not only the next.
    static void TrackAlways(std::function<void()> reset);
    static void ResetForTests();
};
