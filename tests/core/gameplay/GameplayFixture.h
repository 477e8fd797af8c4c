#pragma once
// A headless engine whose resources are this folder's fixtures, with every singleton fresh. Most tests drive
// the components' fixed steps by hand, so each step is exactly one call.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/entry/SingletonRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

class GameplayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>(options);
        savedRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "tests/core/gameplay/fixtures");
    }
    void TearDown() override {
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::Resources::SetRoot(savedRoot_);
        engine::Time::SetFixedDeltaTime(0.02f);
    }

    template <typename T>
    T* Make(const char* name = "subject", engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->AddComponent<T>();
    }

    engine::testing::HarnessOptions options{.width = 64, .height = 64};
    std::unique_ptr<engine::testing::Harness> harness;

private:
    std::filesystem::path savedRoot_;
};

inline bool Near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}
