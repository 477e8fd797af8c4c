#pragma once
// The one monotonic clock source of a run: real time on the desktop, a virtual clock that the harness
// steps in headless runs, so every timed behaviour is deterministic under test.

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start, never decreasing.
    virtual double Now() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    double Now() const override;

private:
    long long startNs_;
};

class VirtualClock final : public Clock {
public:
    double Now() const override { return now_; }
    // Negative steps are ignored: the clock never runs backwards.
    void Advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

private:
    double now_ = 0.0;
};

}  // namespace engine
