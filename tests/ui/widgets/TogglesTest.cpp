// The stored on/off switch and the sound and vibration buttons: defaults, a click flips and saves, markers.

#include <gtest/gtest.h>

#include "core/audio/ShakeManager.h"
#include "core/audio/SoundManager.h"
#include "engine/input/PointerEventData.h"
#include "engine/storage/Prefs.h"
#include "tests/ui/widgets/WidgetsFixture.h"
#include "ui/widgets/CommonToggleBtn.h"
#include "ui/widgets/SeBtnOG.h"
#include "ui/widgets/SettingElementOG.h"
#include "ui/widgets/ShockBtnOG.h"
#include "ui/input/ZinButton.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {

// Drives the switch widgets through their click handlers and compares three things after each
// click: the stored or manager state, the marker object and any change callback. MakeButton
// returns an inactive object, the test adds the switch and fills its fields, and only then
// activates it. Changes made behind a widget's back are also tested, by stepping the harness past
// the widget's check interval. The managers and preferences are shared state, so tests set up what
// they rely on before waking a widget.
class TogglesTest : public WidgetsFixture {
protected:
    // An inactive object with a click component and an off marker; the caller adds its switch and wakes it.
    engine::GameObject* MakeButton(const std::string& name, ZinClickComponentOG*& click, engine::GameObject*& marker) {
        engine::GameObject* go = engine::GameObject::Create(name, canvas->transform());
        // Stays inactive until the caller has set the key, marker and button, so that whatever the
        // switch does on waking sees complete fields.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        click = go->AddComponent<ZinClickComponentOG>();
        click->hasClickSe = false;
        click->cd = 0;
        marker = engine::GameObject::Create("no", go->transform());
        return go;
    }
    static void Click(ZinClickComponentOG* click) {
        // Calls the handler directly with default event data, so no pointer position or hit test
        // is involved.
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
};

TEST_F(TogglesTest, StoredSwitchReadsItsDefaultAndAClickStoresTheOpposite) {
    for (bool def : {false, true}) {
        ZinClickComponentOG* click = nullptr;
        engine::GameObject* marker = nullptr;
        engine::GameObject* go = MakeButton("toggle", click, marker);
        auto* toggle = go->AddComponent<CommonToggleBtn>();
        // Each default gets its own key. With a shared one, the second pass would find the value
        // stored by the first and the HasKey check below would fail.
        const std::string key = def ? "test_toggle_on" : "test_toggle_off";
        toggle->saveKey = key;
        toggle->defaultValuie = def;
        toggle->no = marker;
        toggle->btn = click;
        std::vector<bool> changes;
        toggle->OnToggleChange = [&](bool v) { changes.push_back(v); };
        go->SetActive(true);

        // Waking and reading the default must not write it; only a click stores a value.
        EXPECT_FALSE(engine::Prefs::HasKey(key));
        EXPECT_EQ(toggle->isOn(), def);
        EXPECT_EQ(marker->activeSelf(), !def);

        Click(click);
        // The fallback of -1 tells a missing key apart from a stored 0 or 1.
        EXPECT_EQ(engine::Prefs::GetInt(key, -1), def ? 0 : 1);
        EXPECT_EQ(toggle->isOn(), !def);
        EXPECT_EQ(marker->activeSelf(), def);
        EXPECT_EQ(changes, std::vector<bool>{!def});

        Click(click);
        EXPECT_EQ(toggle->isOn(), def);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(changes, (std::vector<bool>{!def, def}));
    }
    // The values are in the preferences file itself.
    engine::Prefs::Close();
    // Reopening the file after Close shows that the values were written out and not just held in
    // memory. Two clicks brought each switch back to its default, so the expected values are 1 and
    // 0.
    ASSERT_TRUE(engine::Prefs::Open(harness->dataDir() / "prefs.sqlite"));
    EXPECT_EQ(engine::Prefs::GetInt("test_toggle_on", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("test_toggle_off", -1), 0);
}

TEST_F(TogglesTest, StoredSwitchFollowsAChangeMadeElsewhere) {
    ZinClickComponentOG* click = nullptr;
    engine::GameObject* marker = nullptr;
    engine::GameObject* go = MakeButton("toggle", click, marker);
    // No button is assigned here, because only the periodic check is under test.
    auto* toggle = go->AddComponent<CommonToggleBtn>();
    toggle->saveKey = "test_toggle";
    toggle->defaultValuie = true;
    toggle->no = marker;
    toggle->checkTime = 0.5f;
    go->SetActive(true);
    EXPECT_FALSE(marker->activeSelf());
    // Writes the preference directly, so the switch gets no click and can learn of the change only
    // by looking again.
    engine::Prefs::SetInt("test_toggle", 0);
    // 0.3 s is short of the 0.5 s interval, so the marker must still be stale; the next 0.3 s
    // crosses it.
    harness->StepSeconds(0.3);
    EXPECT_FALSE(marker->activeSelf());
    harness->StepSeconds(0.3);
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(TogglesTest, SoundMusicAndVibrationButtonsFlipTheirSwitches) {
    SoundManager::inst()->Init(false);
    ShakeManager::inst().Init();

    ZinClickComponentOG* seClick = nullptr;
    engine::GameObject* seMarker = nullptr;
    engine::GameObject* seGo = MakeButton("se", seClick, seMarker);
    auto* se = seGo->AddComponent<SeBtnOG>();
    se->noSe = seMarker;
    se->btnSe = seClick;
    seGo->SetActive(true);

    ZinClickComponentOG* bgmClick = nullptr;
    engine::GameObject* bgmMarker = nullptr;
    engine::GameObject* bgmGo = MakeButton("bgm", bgmClick, bgmMarker);
    auto* bgm = bgmGo->AddComponent<SeBtnOG>();
    // The same component serves sound and music; this flag chooses which of the two switches it
    // reads and flips.
    bgm->IsBgm = true;
    bgm->noSe = bgmMarker;
    bgm->btnSe = bgmClick;
    bgmGo->SetActive(true);

    ZinClickComponentOG* shakeClick = nullptr;
    engine::GameObject* shakeMarker = nullptr;
    engine::GameObject* shakeGo = MakeButton("shake", shakeClick, shakeMarker);
    auto* shake = shakeGo->AddComponent<ShockBtnOG>();
    shake->noShake = shakeMarker;
    shake->btnShake = shakeClick;
    shakeGo->SetActive(true);

    // All three switches start on, so every marker is hidden until the clicks below.
    EXPECT_FALSE(seMarker->activeSelf());
    EXPECT_FALSE(bgmMarker->activeSelf());
    EXPECT_FALSE(shakeMarker->activeSelf());
    Click(seClick);
    Click(bgmClick);
    Click(shakeClick);
    EXPECT_FALSE(SoundManager::inst()->IsOpenSe());
    EXPECT_FALSE(SoundManager::inst()->IsOpenBGM());
    EXPECT_FALSE(ShakeManager::inst().IsOpenShake());
    EXPECT_TRUE(seMarker->activeSelf());
    EXPECT_TRUE(bgmMarker->activeSelf());
    EXPECT_TRUE(shakeMarker->activeSelf());

    // Switched back elsewhere: the markers follow within their 2 s check.
    SoundManager::inst()->SetIsOpenSe(true);
    ShakeManager::inst().SetIsOpenShake(true);
    harness->StepSeconds(2.1);
    EXPECT_FALSE(seMarker->activeSelf());
    EXPECT_FALSE(shakeMarker->activeSelf());
    // Music was not switched back, so its marker stays. This also shows that the two SeBtnOG
    // objects follow separate switches.
    EXPECT_TRUE(bgmMarker->activeSelf());
}

TEST_F(TogglesTest, SettingsRowShowsAndFlipsBothSwitches) {
    SoundManager::inst()->Init(false);
    ShakeManager::inst().Init();
    // Vibration is turned off before the row wakes, so the first check covers one switch in each
    // state: sound marker hidden, vibration marker shown.
    ShakeManager::inst().SetIsOpenShake(false);
    engine::GameObject* go = engine::GameObject::Create("settings", canvas->transform());
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* row = go->AddComponent<SettingElementOG>();
    auto makeButton = [&](const char* name) {
        engine::GameObject* b = engine::GameObject::Create(name, go->transform());
        b->AddComponent<engine::RectTransform>();
        auto* button = b->AddComponent<ZinButton>();
        button->hasClickSe = false;
        return button;
    };
    row->btnSe = makeButton("btnSe");
    row->btnShock = makeButton("btnShock");
    row->noSe = engine::GameObject::Create("noSe", go->transform());
    row->noShock = engine::GameObject::Create("noShock", go->transform());
    go->SetActive(true);
    EXPECT_FALSE(row->noSe->activeSelf());
    EXPECT_TRUE(row->noShock->activeSelf());
    // Invoking the event directly runs the row's own handlers, which must already be attached by
    // the activation above.
    row->btnSe->onClick.Invoke();
    row->btnShock->onClick.Invoke();
    EXPECT_FALSE(SoundManager::inst()->IsOpenSe());
    EXPECT_TRUE(ShakeManager::inst().IsOpenShake());
    EXPECT_TRUE(row->noSe->activeSelf());
    EXPECT_FALSE(row->noShock->activeSelf());
}

}  // namespace
