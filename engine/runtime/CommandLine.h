#pragma once
// The app's command line: the engine's options plus any the app adds. Unknown options, missing values and
// bad numbers are errors: Parse returns false with a message, and the caller prints Usage and exits 2.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/EngineOptions.h"

namespace engine {

class CommandLine {
public:
    // Registers --headless, --frames N, --screenshot FILE, --data-dir DIR, --content-dir DIR, --lang CODE,
    // --log-level LEVEL and --help, writing into options.
    explicit CommandLine(EngineOptions& options);

    // An option with a value ("--app-id 7"); the handler returns false for a bad value.
    void AddValueOption(std::string name, std::string valueName, std::string help,
                        std::function<bool(std::string_view)> handler);
    void AddFlag(std::string name, std::string help, std::function<void()> handler);

    bool Parse(int argc, const char* const* argv);
    const std::string& error() const { return error_; }
    bool helpRequested() const { return help_; }
    std::string Usage(std::string_view program) const;

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        std::function<bool(std::string_view)> handler;
    };
    std::vector<Option> options_;
    std::string error_;
    bool help_ = false;
};

}  // namespace engine
