#pragma once
// The running app, headless at the screen main() opens (1920 x 1080, virtual clock, seeded): the real entry
// started as main() starts it, then the party game reached from the hub window's party group by taps.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectChannels.h"
#include "engine/base/Random.h"
#include "engine/gui/Text.h"
#include "engine/testing/SoundLog.h"
#include "tests/games/puzzle/scene/PuzzleSceneFixture.h"

class PartyFixture : public PuzzleSceneFixture {
protected:
    static constexpr const char* kW = "UIEngine/windows/";
    static constexpr const char* kSetup = "setplayerpartygamepanel/";
    static constexpr const char* kInfo = "infopartygamepanel/";
    static constexpr const char* kGame = "youdoiguestwindow/";
    static constexpr const char* kCard = "youdoiguestwindow/center/mask/gameBg/";

    explicit PartyFixture(std::uint32_t seed = 11) { engine::Random::InitState(seed); }

    static std::string Row(int i) { return std::string(kSetup) + "center/list/Viewport/Content/player" + std::to_string(i); }

    // From the hub window: the party group, then the game's row; the set-up panel opens, settle seconds ago.
    void OpenFromHub(double settle = 0.5) {
        MoreFunWindow::inst()->SetDataAndShow("MoreFun_Home");
        Seconds(0.5);
        ASSERT_TRUE(Tap("morefunwindow/tw/bg/groups/group5"));
        Seconds(0.5);
        ASSERT_TRUE(TapRow("commongamegroupwindow", RowOf(OtherGameType::YouDoIGuest)));
        Seconds(settle);
    }
    // On the turn panel: a turn length by picker row, then the game.
    void StartGame(int timeRow) {
        ASSERT_TRUE(Tap(std::string(kInfo) + "content/time/btnTime"));
        Seconds(0.3);
        ASSERT_TRUE(Tap(std::string(kInfo) + "timeLayout/center/list/Image (3)/listTime/Viewport/Content/time" +
                        std::to_string(timeRow)));
        Step(1);
        ASSERT_TRUE(Tap(std::string(kInfo) + "bottom/btnStart"));
        Seconds(0.5);
    }
    // The ready countdown of n seconds run out; the turn then runs.
    void Ready(int n) { Seconds(n + 0.1); }

    bool Tap(const std::string& path) { return ui->Tap(kW + path); }
    void Back() { ui->PressEscape(); }
    void Seconds(double s) { harness->StepSeconds(s); }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = harness->Find(kW + path);
        return go && go->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        engine::GameObject* go = harness->Find(kW + path);
        engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    // The sounds of `names` among those played, in order.
    static std::vector<std::string> Only(const std::vector<std::string>& played, const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const auto& p : played)
            if (std::find(names.begin(), names.end(), p) != names.end()) out.push_back(p);
        return out;
    }
    // Whether a looping clip plays now.
    static bool Playing(const std::string& path) {
        for (int c = 0; c < engine::EffectChannels::channelCount(); ++c)
            if (auto clip = engine::EffectChannels::clipOn(c);
                clip && clip->path() == path && engine::EffectChannels::isPlaying(c))
                return true;
        return false;
    }

    engine::testing::SoundLog sounds;
};
