#pragma once
// What the board games' window and scene fixtures share on a fresh headless engine: taps and the back key by
// path below the window layer, game time, what shows and what a text says there, screenshots, and the hub's
// slots filled with recording doubles.

#include <gtest/gtest.h>

#include <string>

#include "engine/gui/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/HubScreenshot.h"

class BoardWindowTaps : public HubFixture {
protected:
    static constexpr const char* kW = "UIEngine/windows/";

    explicit BoardWindowTaps(engine::testing::HarnessOptions options) : HubFixture(options) {}

    static std::string W(const std::string& path) { return kW + path; }
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(W(path));
    }
    void Back() {
        engine::testing::UiDriver ui(*harness);
        ui.PressEscape();
    }
    void Seconds(double s) { harness->StepSeconds(s); }
    engine::GameObject* Go(const std::string& path) const { return harness->Find(W(path)); }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = Go(path);
        return go && go->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        engine::GameObject* go = Go(path);
        engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    void Shot(const std::string& name) { HubScreenshot(*harness, name); }

    SlotRecorder slots;
};
