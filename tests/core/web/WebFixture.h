/*
 * Gives each web test a loopback server, a small harness and fresh singletons, and restores the
 * application info afterwards. Derived fixtures that override SetUp or TearDown have to call these
 * versions too.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "WebTestServer.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/Harness.h"

class WebFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetForTests();
        savedInfo_ = {engine::Application::productName(), engine::Application::version(),
                      engine::Application::identifier(), engine::Application::storePlatform()};
        engine::testing::HarnessOptions options;
        options.width = 64;
        options.height = 64;
        harness = std::make_unique<engine::testing::Harness>(options);
    }
    void TearDown() override {
        /* The harness goes before the singletons are reset, the reverse of the order in SetUp. */
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::Application::Configure(savedInfo_);
    }

    static void SetAppVersion(const std::string& version) {
        /* Configure takes the whole record, so the other three values are passed along unchanged. */
        engine::ApplicationInfo info{engine::Application::productName(), version, engine::Application::identifier(),
                                     engine::Application::storePlatform()};
        engine::Application::Configure(info);
    }

    /* Already listening when SetUp runs, because its constructor waits for that. */
    WebTestServer server;
    std::unique_ptr<engine::testing::Harness> harness;

private:
    engine::ApplicationInfo savedInfo_;
};
