#pragma once
// The error log of test builds: every error and exception logged, from any thread, is appended with its
// stack trace to "log.txt" in the data folder on the next frame. Until then the pending text is mirrored in
// the preferences (product name + "_cache"), so what was logged just before the process died is written at
// the next start.

#include <filesystem>
#include <memory>
#include <string>

#include "core/entry/SingerMonoObject.h"

class ErrorCatch : public SingerMonoObject<ErrorCatch> {
    ENGINE_COMPONENT(ErrorCatch)
public:
    ErrorCatch();
    ~ErrorCatch() override;

    // Creates the log file when missing, takes up the text left pending by the last run and installs the hook.
    void Init();
    // The log file: the data folder followed by "/log.txt".
    std::filesystem::path path() const;
    // The text logged but not yet written to the file.
    std::string str() const;
    std::string cacheKey() const;

    // Writes the pending text to the file.
    void Update() override;
    void OnDestroy() override;

    // The shared state of the hook (any thread) and the flush (main thread). The mirror is written with the
    // text's lock released, since a failing store logs an error that the hook takes on the same thread.
    struct Pending;

private:
    void RemoveHook();

    std::shared_ptr<Pending> pending_;
    int hookId_ = 0;
    bool writeFailed_ = false;
};
