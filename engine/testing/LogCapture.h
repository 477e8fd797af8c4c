/*
 * Registers a log hook for the object's lifetime and sorts messages into two lists by type. The
 * hook and the readers take the same mutex, so a test may read while another thread logs.
 */
#pragma once
// Collects the errors and warnings logged while it lives, for tests that expect a logged error.

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine::testing {

class LogCapture {
public:
    LogCapture() {
        // The hook holds this, which is why the class cannot be copied and the destructor must
        // remove the hook.
        id_ = AddLogHook([this](std::string_view message, std::string_view, LogType type) {
            std::lock_guard lock(mutex_);
            if (type == LogType::Warning) {
                warnings_.emplace_back(message);
            } else if (type != LogType::Log) {
                // Whatever is neither Warning nor plain Log counts as an error.
                errors_.emplace_back(message);
            }
        });
    }
    ~LogCapture() { RemoveLogHook(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors() const {
        // Returns a copy, so the caller's list stays unchanged by later messages.
        std::lock_guard lock(mutex_);
        return errors_;
    }
    std::vector<std::string> warnings() const {
        std::lock_guard lock(mutex_);
        return warnings_;
    }
    // True when some error contains the text.
    bool HasError(std::string_view text) const {
        std::lock_guard lock(mutex_);
        for (const auto& e : errors_)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

private:
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

}  // namespace engine::testing
