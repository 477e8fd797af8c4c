#pragma once
// Polls a client as the main loop would, with a watchdog so a hung transfer fails the test instead of stalling it.

#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"

namespace engine::testing {

template <typename Pred>
bool PollUntil(HttpClient& client, Pred done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace engine::testing
