#pragma once
// The board games' windows in a headless landscape harness (1920 x 1080, the screen main() opens): the core
// services and UI root, the hub's catalogue, the app's sprite catalogue, a seeded random source and the
// hub's slots filled with recording doubles. Taps go by path below the window layer.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/assets/SpriteDataMgr.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Random.h"
#include "engine/gui/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "games/board/skins/ChessSkinSelectComponent.h"
#include "tests/hub/HubFixture.h"

class BoardFixture : public HubFixture {
protected:
    static constexpr const char* kWindows = "UIEngine/windows/";

    explicit BoardFixture(std::uint32_t seed = 7) {
        engine::Random::InitState(seed);
        StartUi();
        StartCatalogue();
        SpriteDataMgr::inst().Reset("findOut/findOut_sprites");
        SpriteDataMgr::inst().Add("ele/otherGame_sprites");
        ChessSkinSelectComponent::OnNeedUnlockSkin = {};
        Step(2);
    }
    ~BoardFixture() override { ChessSkinSelectComponent::OnNeedUnlockSkin = {}; }

    static std::string W(const std::string& path) { return kWindows + path; }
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
        return t ? t->text() : std::string("<no text at ") + path + ">";
    }
    void Shot(const std::string& name) {
        engine::testing::UiDriver ui(*harness);
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui.Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
    static void Language(LanguageType type) { LanguageManager::inst().SetLanguageType(type); }

    SlotRecorder slots;
};
