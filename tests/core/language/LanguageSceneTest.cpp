// A test layout of localised texts drawn headless: the texts follow language changes, and a screenshot
// shows one sentence in each of the twelve languages (open it and look).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "core/entry/SingletonRegistry.h"
#include "core/language/ZinLanguageComponent.h"
#include "core/language/ZinLanguageImage.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/gui/Text.h"
#include "engine/platform/Application.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/Screenshots.h"

namespace {

// Reads the layout from the source tree, so the test does not depend on the working folder. The
// loader hands over a detached tree, which joins the scene by the move; the caller gets a plain
// pointer to it. A layout that fails to load gives null, which the tests assert on first.
engine::GameObject* BuildSample() {
    std::ifstream in(BRAMBLY_SOURCE_DIR "/tests/core/language/fixtures/languageSample.json");
    std::stringstream text;
    text << in.rdbuf();
    auto detached = engine::LayoutLoader::FromText(text.str(), "tests/languageSample");
    return detached ? engine::GameObject::AttachDetached(std::move(detached)) : nullptr;
}

std::string TextAt(engine::testing::Harness& h, const char* path) {
    engine::GameObject* go = h.Find(path);
    engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

class LanguageSceneTest : public ::testing::Test {
protected:
    // The harness member is built before this body runs, so the singletons are reset with the
    // engine already up and are made anew on first use.
    LanguageSceneTest() {
        SingletonRegistry::ResetForTests();
        engine::Application::SetLanguageOverride(engine::SystemLanguage::ChineseTraditional);
    }
    ~LanguageSceneTest() override {
        SingletonRegistry::ResetForTests();
        engine::Application::SetLanguageOverride("");
    }
    engine::testing::Harness harness;
};

TEST_F(LanguageSceneTest, TextsFollowTheLanguage) {
    engine::testing::LogCapture log;
    engine::Application::SetLanguageOverride(engine::SystemLanguage::ChineseTraditional);
    ASSERT_NE(BuildSample(), nullptr);
    harness.Step(1);
    // The message is only evaluated on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    EXPECT_EQ(TextAt(harness, "languageSample/title"), "Brambly 寶貝益智遊戲");
    EXPECT_EQ(TextAt(harness, "languageSample/liveText"), "氣球");  // through its txt reference

    // No step follows before the texts are read: listeners are updated within SetLanguageType
    // itself.
    LanguageManager::inst().SetLanguageType(LanguageType::KOR);
    EXPECT_EQ(TextAt(harness, "languageSample/title"), "Brambly 어린이 학습 게임");
    EXPECT_EQ(TextAt(harness, "languageSample/liveText"), "풍선");
    LanguageManager::inst().SetLanguageType(LanguageType::ALB);
    EXPECT_EQ(TextAt(harness, "languageSample/liveText"), "بالون");

    // A destroyed text stops listening; one without a text object is harmless.
    std::size_t listeners = EventBroader::inst().ListenerCount(LanguageManager::OnLanguageChangeKey);
    engine::Destroy(harness.Find("languageSample/title"));
    // The step lets the destruction finish; only then is the listener gone and the count down by
    // one.
    harness.Step(1);
    EXPECT_EQ(EventBroader::inst().ListenerCount(LanguageManager::OnLanguageChangeKey), listeners - 1);
    // Announcing once more shows that the event no longer reaches the destroyed title, while the
    // other text still follows.
    LanguageManager::inst().SetLanguageType(LanguageType::EN);
    EXPECT_EQ(TextAt(harness, "languageSample/liveText"), "Balloon");
}

TEST_F(LanguageSceneTest, ImagesTakeTheirPictureThroughTheHook) {
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* go = engine::GameObject::Create("flag", canvas->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({10, 10});
    auto* image = go->AddComponent<engine::Image>();
    go->AddComponent<ZinLanguageImage>()->key = "钻石";  // no hook: nothing changes
    EXPECT_EQ(image->sprite(), nullptr);

    std::vector<std::string> asked;
    // The hook is static and captures a local by reference, so it has to be cleared before the
    // test ends. It asks for the current language, which is already the new one when the images
    // are told.
    ZinLanguageImage::GetSpriteName = [&](std::string_view key) {
        asked.emplace_back(key);
        return LanguageManager::inst().languageType() == LanguageType::KOR ? "Item/20002" : "Item/20001";
    };
    LanguageManager::inst().SetLanguageType(LanguageType::KOR);
    ZinLanguageImage::GetSpriteName = nullptr;
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "20002");
    // The image is resized to its picture, width over pixels per unit, in place of the 10 set
    // above.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, image->sprite()->rect().width / image->pixelsPerUnit());
    // One entry means one question per change; adding the component earlier asked nothing.
    EXPECT_EQ(asked, std::vector<std::string>{"钻石"});

    engine::GameObject* bare = engine::GameObject::Create("bare", canvas->transform());
    // With no Image beside it, the component must get through the change below without touching a
    // sprite.
    bare->AddComponent<ZinLanguageImage>();  // neither image nor hook: harmless
    LanguageManager::inst().SetLanguageType(LanguageType::EN);
}

TEST_F(LanguageSceneTest, ScreenshotOfTwelveLanguages) {
    engine::GameObject* sample = BuildSample();
    ASSERT_NE(sample, nullptr);
    engine::Transform* rows = sample->transform()->Find("rows");
    ASSERT_NE(rows, nullptr);
    // The row index doubles as the language number below, so the layout needs exactly one row per
    // language; a new language needs a new row in the fixture.
    ASSERT_EQ(rows->childCount(), kLanguageTypeCount);
    for (int i = 0; i < kLanguageTypeCount; ++i) {
        auto* text = rows->GetChild(i)->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        // Naming the type reads that column whatever the current language is, so all rows can
        // differ on one screen.
        text->SetText(LanguageManager::inst().GetTxt("分享内容", static_cast<LanguageType>(i)));
    }
    harness.Step(2);
    engine::testing::UiDriver ui(harness);
    auto file = engine::testing::ScreenshotDir() / "language_twelve.png";
    // Only the writing of the file is checked; whether the scripts are drawn properly has to be
    // judged by eye, hence the printed path.
    ASSERT_TRUE(ui.Screenshot(file));
    std::printf("screenshot: %s\n", file.c_str());
}

}  // namespace
