// The UI framework on the real start-up, headless: two test windows (layouts kept with the tests), a slide,
// a message box opened and answered by taps on paths, a drag onto a target, and screenshots of the slide and
// of a box with a tip in four languages (open them and look).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/language/LanguageManager.h"
#include "core/entry/ProjectEntry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/UiDriver.h"
#include "tests/ui/UiHarnessFixture.h"
#include "ui/drag/DragDropManager.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/window/UIManager.h"
#include "ui/input/UtilsOrielUI.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "ui/input/ZinButton.h"
#include "ui/drag/ZinDragComponent.h"
#include "ui/drag/ZinDropComponent.h"
#include "engine/testing/Screenshots.h"

using engine::GameObject;

namespace {

class SceneHomeWindow : public Window {
    ENGINE_COMPONENT(SceneHomeWindow)

public:
    static SceneHomeWindow* inst() { return Window::Inst<SceneHomeWindow>(); }
};

// A game-like window: its binding half finds the children by path, a button asks through a message box,
// a piece drops onto a slot.
class SceneGameWindow : public Window {
    ENGINE_COMPONENT(SceneGameWindow)

public:
    static SceneGameWindow* inst() { return Window::Inst<SceneGameWindow>(); }

    int unlocks = 0;
    int fills = 0;
    bool dropped = false;

protected:
    void DoInit() override {
        auto* btn = Find<ZinButton>("content/btnMsg");
        auto* piece = Find<ZinDragComponent>("content/piece");
        auto* slot = Find<ZinDropComponent>("content/slot");
        ASSERT_TRUE(btn && piece && slot);
        btn->OnClick.Add(this, [this](GameObject*) {
            MessageBoxManager::inst().ShowMessageBox(LanguageManager::inst().GetTxt("是否观看广告视频解锁该游戏"),
                                                     std::nullopt, [this] { ++unlocks; });
        });
        slot->SetManager(&DragDropManager::inst());
        slot->OnFill.Add(this, [this](ZinDragComponent*) { ++fills; });
        piece->SetManager(&DragDropManager::inst());
        piece->OnDragEndEvent.Add(this, [this](engine::Vector2, bool isFill) { dropped = isFill; });
    }

private:
    template <typename T>
    T* Find(const char* path) {
        engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
};

const bool kHome = engine::RegisterComponent<SceneHomeWindow, Window>();
const bool kGame = engine::RegisterComponent<SceneGameWindow, Window>();

class UiSceneTest : public UiHarnessFixture {
protected:
    UiSceneTest() {
        ServeLayout("scenehomewindow", Fixture("windows/scenehome"));
        ServeLayout("scenegamewindow", Fixture("windows/scenegame"));
        // The real entry: its start-up builds the UI root through the UI library's slot.
        engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
    }
    void Shot(const std::string& name) {
        engine::testing::UiDriver ui(*harness);
        auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui.Screenshot(file));
        std::printf("screenshot: %s\n", file.c_str());
    }
};

TEST_F(UiSceneTest, SlideAskDragAndScreenshots) {
    ASSERT_TRUE(UIManager::inst().root);
    SceneHomeWindow* home = SceneHomeWindow::inst();
    home->Show();
    Step(2);

    SceneGameWindow* game = SceneGameWindow::inst();
    int slid = 0;
    game->ShowByTransform([&] { ++slid; }, WindowTransformManager::TransformType::LeftToRight);
    Step(10);
    Shot("ui_slide_mid.png");
    EXPECT_LT(game->transform()->localPosition().x, -100.0f);
    harness->StepSeconds(0.3);
    EXPECT_EQ(slid, 1);
    WindowManager& wm = WindowManager::inst();
    ASSERT_EQ(wm.WindowCount(), 2);
    EXPECT_EQ(wm.topWindow(), game);
    EXPECT_EQ(home->depth, 101);
    EXPECT_EQ(game->depth, 121);

    engine::testing::UiDriver ui(*harness);
    EXPECT_TRUE(ui.Tap("UIEngine/windows/scenegame/content/btnMsg"));
    EXPECT_TRUE(MessageBoxManager::inst().isShowingMsgBox());
    harness->StepSeconds(0.3);
    EXPECT_TRUE(ui.Tap("UIEngine/message/messageBox/panel/btn1"));
    EXPECT_EQ(game->unlocks, 1);
    harness->StepSeconds(0.3);
    EXPECT_FALSE(MessageBoxManager::inst().isShowingMsgBox());
    EXPECT_EQ(wm.topWindow(), game);  // the box left the stack alone
    EXPECT_EQ(wm.WindowCount(), 2);
    EXPECT_EQ(game->depth, 121);

    EXPECT_TRUE(ui.Drag("UIEngine/windows/scenegame/content/piece", "UIEngine/windows/scenegame/content/slot"));
    EXPECT_EQ(game->fills, 1);
    EXPECT_TRUE(game->dropped);

    struct Lang {
        LanguageType type;
        const char* name;
    };
    for (Lang l : {Lang{LanguageType::EN, "en"}, Lang{LanguageType::CN, "cn"}, Lang{LanguageType::ALB, "alb"},
                   Lang{LanguageType::YD, "yd"}}) {
        LanguageManager::inst().SetLanguageType(l.type);
        MessageBoxManager::inst().ShowMessageBox(LanguageManager::inst().GetTxt("是否观看广告视频解锁该游戏"));
        MessageBoxManager::inst().ShowMessageTip(LanguageManager::inst().GetTxt("钻石不足"), 1.0f);
        harness->StepSeconds(0.3);
        Shot(std::string("ui_box_tip_") + l.name + ".png");
        ui.Tap("UIEngine/message/messageBox/panel/btn2");
        harness->StepSeconds(1.0);
        EXPECT_FALSE(MessageBoxManager::inst().isShowingMsgBox());
    }
}

}  // namespace
