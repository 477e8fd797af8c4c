#pragma once
// A fresh headless engine (virtual clock, 1/60 s frames) and fresh app singletons for each effects test,
// the shared random generator seeded, and helpers to build UI objects whose fields are set before they wake.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

class EffectsFixture : public ::testing::Test {
protected:
    EffectsFixture() { Restart({}); }
    ~EffectsFixture() override {
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::Time::SetTimeScale(1.0f);
    }

    // Starts over on a screen of another size.
    void Restart(engine::testing::HarnessOptions options) {
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::Time::SetTimeScale(1.0f);
        harness = std::make_unique<engine::testing::Harness>(options);
        engine::Random::InitState(1234);
    }

    // An inactive UI object (a RectTransform of the given size), under parent or at the top: add components,
    // set their fields, then activate it so they wake with the fields set.
    static engine::GameObject* MakeUi(const std::string& name, engine::GameObject* parent = nullptr,
                                      engine::Vector2 size = {100, 100}) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->SetActive(false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        return go;
    }

    // An active screen-overlay canvas covering the screen.
    static engine::GameObject* MakeCanvas() {
        engine::GameObject* go = engine::GameObject::Create("canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        return go;
    }

    void Step(int frames = 1) { harness->Step(frames); }
    void StepSeconds(double seconds) { harness->StepSeconds(seconds); }

    std::unique_ptr<engine::testing::Harness> harness;
};

inline bool Near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}
