#pragma once
// A shared library opened at run time instead of linked, so that loading it and what it depends on does not
// come before main on every start. StartLoading() opens it on a thread of its own, overlapping the rest of
// start-up; Handle() waits for that. Once opened the library stays loaded for the life of the process.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class RuntimeLibrary {
public:
    // Runs on the loading thread once the library is open: looks up what the user needs, false (with the
    // reason) when something is missing.
    using Binder = std::function<bool(void* handle, std::string& error)>;

    // A failure is logged as "<owner>: cannot load <soname> (<why>); <consequence>".
    RuntimeLibrary(std::string soname, std::string owner, std::string consequence, Binder bind);
    // Waits for a load still running.
    ~RuntimeLibrary();
    RuntimeLibrary(const RuntimeLibrary&) = delete;
    RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

    // Starts the load in the background; does nothing once started.
    void StartLoading();
    // Whether the library opened and bound, waiting for a load in flight; loads on the calling thread when
    // nothing started it. A failure is logged once. Safe from any thread.
    bool Ready();
    // Whether a load ran to its end (well or not), without waiting for one in flight.
    bool LoadFinished() const { return finished_.load(std::memory_order_acquire); }
    // Waits for a load in flight without taking its result (before a fork: the child would inherit a load
    // half done by a thread it does not have).
    void WaitForLoader();

    // Looks up one symbol into fn; names it in `missing` when the library lacks it.
    template <typename Fn>
    static void Bind(void* handle, const char* name, Fn& fn, std::string& missing) {
        void* symbol = Symbol(handle, name);
        if (!symbol) {
            missing += missing.empty() ? std::string(name) : ", " + std::string(name);
            return;
        }
        fn = reinterpret_cast<Fn>(symbol);
    }

private:
    static void* Symbol(void* handle, const char* name);
    void Load();
    void Open();

    const std::string soname_;
    const std::string owner_;
    const std::string consequence_;
    const Binder bind_;
    std::mutex mutex_;
    std::thread loader_;
    bool started_ = false;
    bool resolved_ = false;  // the result was taken (and any error logged)
    bool ready_ = false;     // written by the loader, read after joining it
    std::atomic<bool> finished_ = false;
    std::string error_;
};

}  // namespace engine
