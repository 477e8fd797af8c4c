#pragma once
// Where the grid path finder reports what went wrong. The finder is plain C++ (no engine includes) so its
// rules can be tested alone; the sink defaults to the engine log and tests may swap it.

#include <functional>
#include <string_view>

class KvPathLog {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    // An empty sink restores the default.
    static void SetSink(Sink sink);
    static void Info(std::string_view message);
    static void Error(std::string_view message);
};
