#pragma once
// The board games' windows in a headless landscape harness (1920 x 1080, the screen main() opens): the core
// services and UI root, the hub's catalogue, the app's sprite catalogue, a seeded random source and the
// hub's slots filled with recording doubles. Taps go by path below the window layer.

#include <gtest/gtest.h>

#include "core/assets/SpriteDataMgr.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Random.h"
#include "engine/storage/Prefs.h"
#include "games/board/skins/ChessSkinSelectComponent.h"
#include "tests/games/board/BoardWindowTaps.h"

class BoardFixture : public BoardWindowTaps {
protected:
    explicit BoardFixture(std::uint32_t seed = 7) : BoardWindowTaps(Landscape()) {
        engine::Random::InitState(seed);
        StartUi();
        StartCatalogue();
        SpriteDataMgr::inst().Reset("findOut/findOut_sprites");
        SpriteDataMgr::inst().Add("ele/otherGame_sprites");
        ChessSkinSelectComponent::OnNeedUnlockSkin = {};
        Step(2);
    }
    ~BoardFixture() override { ChessSkinSelectComponent::OnNeedUnlockSkin = {}; }

    static void Language(LanguageType type) { LanguageManager::inst().SetLanguageType(type); }
};
