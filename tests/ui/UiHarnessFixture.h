#pragma once
// A fresh headless engine (virtual clock, 1/60 s frames, empty prefs) and fresh app singletons for each UI
// test, with helpers to build small UI trees.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SingletonRegistry.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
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

    // An object with a RectTransform, under parent or at the top.
    static engine::GameObject* MakeUi(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->AddComponent<engine::RectTransform>();
        return go;
    }

    void Step(int frames = 1) { harness->Step(frames); }

    std::unique_ptr<engine::testing::Harness> harness;
};
