#pragma once
// A fresh headless engine (virtual clock, 1/60 s frames, empty prefs) and fresh app singletons for each UI
// test, with helpers to build small UI trees, the UI root, and window layouts served as downloaded bundles
// (so Window::Inst builds them the way it builds packaged ones).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/entry/SingletonRegistry.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/Harness.h"

class UiHarnessFixture : public ::testing::Test {
protected:
    UiHarnessFixture() {
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>();
    }
    ~UiHarnessFixture() override {
        harness.reset();
        SingletonRegistry::ResetForTests();
    }

    // Starts over on a screen of another size.
    void Restart(engine::testing::HarnessOptions options) {
        harness.reset();
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>(options);
    }

    // An object with a RectTransform, under parent or at the top.
    static engine::GameObject* MakeUi(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->AddComponent<engine::RectTransform>();
        return go;
    }

    // A layout of the test fixtures (tests/ui/fixtures/<name>.json).
    static nlohmann::json Fixture(const std::string& name) {
        std::ifstream in(std::string(BRAMBLY_SOURCE_DIR "/tests/ui/fixtures/") + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str(), nullptr, false);
    }

    // Serves a layout under a content path through a bundle file in the data folder.
    static void ServeLayout(const std::string& path, const nlohmann::json& layout) {
        std::filesystem::path file = engine::DataFolder::Get() / "resources" / path;
        std::filesystem::create_directories(file.parent_path());
        auto slash = path.rfind('/');
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        nlohmann::json bundle = {{name, {{"layout", layout}}}};
        std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(bundle);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void Step(int frames = 1) { harness->Step(frames); }

    std::unique_ptr<engine::testing::Harness> harness;
};
