/*
 * Base fixture that starts a harness on fresh singletons, points the resource root at the fixture
 * folder, and undoes both afterwards. A derived SetUp must fill in the options before calling this
 * one.
 */
#pragma once
// A headless engine whose resources are this folder's fixtures, with every singleton fresh.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/entry/SingletonRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"

class AssetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>(options);
        savedRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "tests/core/assets/fixtures");
    }
    void TearDown() override {
        // The engine goes before the singletons are reset, the reverse of SetUp.
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::Resources::SetRoot(savedRoot_);
    }

    engine::testing::HarnessOptions options;
    std::unique_ptr<engine::testing::Harness> harness;

private:
    std::filesystem::path savedRoot_;
};
