#pragma once
// Lets a press through only when at least cd milliseconds passed since the last one it let through (the
// first always passes). Times are the caller's monotonic milliseconds.

#include <cstdint>

class ClickGate {
public:
    explicit ClickGate(std::int64_t cdMilSeconds) : cd_(cdMilSeconds) {}

    // True, and the press remembered, when it may go through at now.
    bool Accept(std::int64_t now);
    // Forgets the last press, so the next one passes.
    void Reset() { hasPrev_ = false; }
    std::int64_t prevClick() const { return prevClick_; }

private:
    std::int64_t cd_;
    std::int64_t prevClick_ = 0;
    bool hasPrev_ = false;
};
