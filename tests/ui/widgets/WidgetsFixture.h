#pragma once
// A headless engine with fresh app singletons whose resources are the ui test fixtures, and objects built in
// code under an overlay canvas.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/entry/SingletonRegistry.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

class WidgetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetForTests();
        savedRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "tests/ui/fixtures");
        harness = std::make_unique<engine::testing::Harness>();
        canvas = engine::GameObject::Create("canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(savedRoot_);
    }

    // A UI object under the canvas (or parent) with the component T.
    template <typename T>
    T* Make(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent : canvas->transform());
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<T>();
    }

    std::unique_ptr<engine::testing::Harness> harness;
    engine::GameObject* canvas = nullptr;

private:
    std::filesystem::path savedRoot_;
};
