// Starts the app: parses the command line, brings up the engine (window or headless surface), builds the
// scene's one entry component with the packaged settings and runs the loop until quit.

#include <cstdio>
#include <filesystem>

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "core/web/NetSettings.h"
#include "core/entry/StartupSteps.h"
#include "engine/base/Log.h"
#include "engine/platform/AdsSdk.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

int main(int argc, char** argv) {
    engine::EngineOptions options;
    options.width = BramblyEntry::kScreenWidth;
    options.height = BramblyEntry::kScreenHeight;
    engine::CommandLine commandLine(options);
    EntrySettings::Overrides overrides;
    EntrySettings::AddOptions(commandLine, overrides);
    NetSettings::Overrides netOverrides;
    NetSettings::AddOptions(commandLine, netOverrides);
    engine::AdsSdk::AddCommandLineOption(commandLine);
    std::filesystem::path traceFile;
    commandLine.AddValueOption("--trace", "FILE", "write the start-up steps of this run to FILE once the first frame is drawn",
                               [&traceFile](std::string_view v) {
                                   traceFile = std::string(v);
                                   return !v.empty();
                               });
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

    EntrySettings settings = EntrySettings::Load();
    settings.Apply(overrides);
    NetSettings net = NetSettings::Load();
    net.Apply(netOverrides);
    net.ApplyToServices();
    // The values must be on the component before it wakes, so the object is activated only afterwards.
    engine::GameObject* go = engine::GameObject::Create("BramblyEntry");
    go->SetActive(false);
    settings.ApplyTo(*go->AddComponent<BramblyEntry>());
    go->SetActive(true);
    // The trace is written once the first frame is drawn, so the moment it appears is when the home screen
    // could first be used.
    if (!engine.quitRequested()) engine.RunFrame();
    if (!traceFile.empty() && !StartupSteps::WriteTrace(traceFile))
        engine::LogError(engine::Concat("main: cannot write the trace to ", traceFile.string()));

    engine.Run();
    return 0;
}
