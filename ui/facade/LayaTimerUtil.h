#pragma once
// One caller's timers (a component on the hidden "Laya_Timer" object): callbacks after milliseconds or
// frames, once or repeatedly, plain or with a parameter. Each frame makes eight passes in this order: time
// once (plain, then with a parameter), time loop, frame once, frame loop. A time pass counts the frame time
// in whole milliseconds (16 at 60 frames a second), a frame pass counts 1. A timer that reaches 0 or less
// fires; a loop then starts its full period again (what was overdue is dropped).
//
// A callback's identity is its (object, member function) pair, as for engine::Event: a plain callback has
// at most one timer of each kind, and registering it again replaces the pending one in place. A callback
// with a parameter may hold many entries, each with its own time and parameter.
//
// During the passes: timers cleared by a callback are skipped for the rest of the pass; timers registered
// (or re-registered) by a callback, for this caller or another, count from the next frame, whatever order
// the callers' passes run in; a once timer that re-registers itself during its own call keeps the new timer.

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class LayaTimerUtil : public engine::Component {
    ENGINE_COMPONENT(LayaTimerUtil)

public:
    // A callback with an identity; calls to a dead scene-object owner are dropped.
    template <typename... Args>
    class Callback {
    public:
        Callback() = default;
        template <typename T>
        Callback(T* owner, void (T::*method)(Args...))  // NOLINT: written as {this, &T::Method}
            : key_(engine::detail::KeyOf(owner, method)), alive_(engine::detail::AliveCheckOf(owner)) {
            if (owner && method) fn_ = [owner, method](Args... args) { (owner->*method)(args...); };
        }
        Callback(void (*fn)(Args...))  // NOLINT
            : key_(engine::detail::KeyOf(nullptr, fn)) {
            if (fn) fn_ = fn;
        }

        explicit operator bool() const { return static_cast<bool>(fn_); }
        bool alive() const { return !alive_ || alive_(); }
        bool SameAs(const Callback& other) const { return key_ == other.key_; }
        void operator()(Args... args) const { fn_(args...); }

    private:
        engine::detail::ListenerKey key_;
        std::function<void(Args...)> fn_;
        std::function<bool()> alive_;
    };
    using Action = Callback<>;
    using Action1 = Callback<const std::any&>;

    // One entry of a callback with a parameter: time (or frames) left and the parameter.
    struct TempTO {
        int time = 0;
        std::any objs;
    };

    void once(int milsec, Action action);
    void once(int milsec, Action1 action, std::any param);
    void loop(int milsec, Action action);
    void loop(int milsec, Action1 action, std::any param);
    void onceFrame(int frame, Action action);
    void onceFrame(int frame, Action1 action, std::any param);
    void loopFrame(int frame, Action action);
    void loopFrame(int frame, Action1 action, std::any param);
    // Empties every table.
    void clear();

    // Timers pending in all tables (entries of callbacks with a parameter counted one by one).
    int pendingCount() const;
    bool IsPending(const Action& action) const;
    bool IsPending(const Action1& action) const;

    void Update() override;

private:
    enum Kind { kOnce, kLoop, kFrameOnce, kFrameLoop, kKinds };

    struct Plain {
        Action action;
        int left = 0;
        int period = 0;
        std::uint64_t serial = 0;
        // Set during a frame's passes: not counted before the next frame.
        int bornFrame = -1;
    };
    struct Item {
        int left = 0;
        int period = 0;
        std::any param;
        std::uint64_t serial = 0;
        int bornFrame = -1;
    };
    struct WithParam {
        Action1 action;
        std::vector<Item> items;
    };
    void Register(Kind kind, int time, Action action);
    void Register(Kind kind, int time, Action1 action, std::any param);
    void PassPlain(Kind kind, int elapsed);
    void PassWithParam(Kind kind, int elapsed);
    Plain* FindPlain(Kind kind, std::uint64_t serial);
    // The entry with that serial and its callback's index in the table.
    Item* FindItem(Kind kind, std::uint64_t serial, std::size_t* owner);

    std::vector<Plain> plain_[kKinds];
    std::vector<WithParam> withParam_[kKinds];
    // Scratch lists of the passes (the timers seen when a pass began, those to drop after it), reused.
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint64_t> delto_;
    std::uint64_t nextSerial_ = 1;
    // Some caller's passes are running (callbacks registering now wait for the next frame).
    static inline int passing_ = 0;
};
