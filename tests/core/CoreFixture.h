#pragma once
// A fresh headless engine (temporary data folder, empty prefs, virtual clock) and fresh app singletons for
// each test.

#include <gtest/gtest.h>

#include <memory>

#include "core/entry/SingletonRegistry.h"
#include "engine/testing/Harness.h"

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>();
    }
    ~CoreFixture() override {
        harness.reset();
        SingletonRegistry::ResetForTests();
    }

    std::unique_ptr<engine::testing::Harness> harness;
};
