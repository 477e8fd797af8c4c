// Starts the app: parses the command line, brings up the engine (window or headless surface) and runs
// the loop until quit.

#include <cstdio>

#include "engine/runtime/CommandLine.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

int main(int argc, char** argv) {
    engine::EngineOptions options;
    engine::CommandLine commandLine(options);
    if (!commandLine.Parse(argc, argv)) {
        std::fprintf(stderr, "%s\n%s", commandLine.error().c_str(), commandLine.Usage("brambly").c_str());
        return 2;
    }
    if (commandLine.helpRequested()) {
        std::printf("%s", commandLine.Usage("brambly").c_str());
        return 0;
    }
    engine::Engine engine(options);
    if (!engine.Start()) return 1;
    engine::GameObject::Create("Placeholder");
    engine.Run();
    return 0;
}
