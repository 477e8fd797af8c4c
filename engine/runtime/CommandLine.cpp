/*
 * Turns argv into calls on a table of option handlers. The constructor fills the table with the
 * engine's options, and an app can append its own before Parse. Parse matches each argument to an
 * entry and runs its handler, stopping at the first error, so options ahead of the bad one have
 * already taken effect. Usage prints from the same table.
 */
#include "engine/runtime/CommandLine.h"

#include <charconv>

namespace engine {
namespace {

// The whole text must be a number: "12x" stops at the x and fails, though out already holds 12.
// Empty text and values too large for an int fail too.
bool ParseInt(std::string_view text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// The handlers hold references to o and to this object, so both must stay in place until Parse has
// run.
CommandLine::CommandLine(EngineOptions& o) {
    AddFlag("--headless", "run without a window on a virtual clock (1/60 s a frame), dummy audio",
            [&o] { o.headless = o.virtualClock = true; });
    AddValueOption("--frames", "N", "quit cleanly after N frames", [&o](std::string_view v) {
        return ParseInt(v, o.frames) && o.frames > 0;
    });
    AddValueOption("--screenshot", "FILE", "write a PNG of the last frame", [&o](std::string_view v) {
        o.screenshot = std::string(v);
        return !v.empty();
    });
    AddValueOption("--data-dir", "DIR", "where preferences and downloads live", [&o](std::string_view v) {
        o.dataDir = std::string(v);
        return !v.empty();
    });
    AddValueOption("--content-dir", "DIR", "the packaged content folder", [&o](std::string_view v) {
        o.contentDir = std::string(v);
        return !v.empty();
    });
    AddValueOption("--lang", "CODE", "system language stand-in (en, zh-CN, ko…)", [&o](std::string_view v) {
        o.language = std::string(v);
        return !v.empty();
    });
    AddValueOption("--log-level", "LEVEL", "debug, info, warning, error or silent",
                   [&o](std::string_view v) { return ParseLogLevel(v, o.logLevel); });
    AddFlag("--help", "show this help", [this] { help_ = true; });
}

void CommandLine::AddValueOption(std::string name, std::string valueName, std::string help,
                                 std::function<bool(std::string_view)> handler) {
    options_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(handler)});
}

void CommandLine::AddFlag(std::string name, std::string help, std::function<void()> handler) {
    // An empty valueName is what marks a flag for Parse and Usage. The wrapper returns true, so a
    // flag never reports a bad value.
    options_.push_back({std::move(name), "", std::move(help), [h = std::move(handler)](std::string_view) {
                            h();
                            return true;
                        }});
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool inlineValue = false;
        // "--frames=60" becomes "--frames" and "60". Only the first '=' splits, so the value may
        // itself contain one.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const Option* found = nullptr;
        // The search runs on after a match, so the last entry of a name wins and an app can
        // replace an engine option by adding its own.
        for (const auto& o : options_)
            if (o.name == arg) found = &o;
        if (!found) {
            error_ = "unknown option " + std::string(arg);
            return false;
        }
        if (!found->valueName.empty() && !inlineValue) {
            if (i + 1 >= argc) {
                error_ = std::string(arg) + " needs a value";
                return false;
            }
            // The next argument is consumed as the value even when it begins with dashes.
            value = argv[++i];
        } else if (found->valueName.empty() && inlineValue) {
            error_ = std::string(arg) + " takes no value";
            return false;
        }
        if (!found->handler(value)) {
            error_ = "bad value for " + std::string(arg) + ": " + std::string(value);
            return false;
        }
    }
    return true;
}

std::string CommandLine::Usage(std::string_view program) const {
    std::string out = "usage: " + std::string(program) + " [options]\n";
    for (const auto& o : options_) {
        std::string left = "  " + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
        // "  --frames N" is 12 characters and gets 14 spaces; a longer entry is not cut and pushes
        // its help text right.
        if (left.size() < 26) left.resize(26, ' ');
        out += left + " " + o.help + "\n";
    }
    return out;
}

}  // namespace engine
