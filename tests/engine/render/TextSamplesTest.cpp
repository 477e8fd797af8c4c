// Renders a sample line in each of the app's twelve languages (and emoji) headless and writes a PNG that
// a person looks at; the checks catch the faults a glance would: missing glyphs, unjoined or left-to-right
// Arabic, grey emoji.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextGenerator.h"
#include "engine/testing/LogCapture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

struct Sample {
    const char* language;
    const char* text;
};

const Sample kSamples[] = {
    {"zh-Hans", "你好，小朋友！我们一起来玩游戏吧。"},
    {"zh-Hant", "你好，小朋友！我們一起來玩遊戲吧。"},
    {"en", "Hello, little friend! Let's play a game."},
    {"ja", "こんにちは、いっしょにゲームであそぼう！"},
    {"ko", "안녕하세요, 친구야! 같이 게임하자."},
    {"ar", "مرحبا يا صديقي الصغير! هيا نلعب ١٢٣"},
    {"hi", "नमस्ते, छोटे दोस्त! चलो खेल खेलें। क्षत्रिय"},
    {"nl", "Hallo, kleine vriend! Zullen we spelen?"},
    {"fil", "Kumusta, munting kaibigan! Maglaro tayo."},
    {"vi", "Xin chào, bạn nhỏ! Chúng ta cùng chơi nhé."},
    {"pt", "Olá, pequeno amigo! Vamos jogar? Coração"},
    {"emoji", "🐶 🐱 🦖 🍎 ⭐ 👍🏽 👨‍👩‍👧 🇧🇷 ❤️"},
};

TEST(TextSamples, TwelveLanguagesRenderReadably) {
    testing::LogCapture log;
    HeadlessDisplay screen(1080, 1920);
    Renderer renderer(*screen.display);
    auto& font = *Font::Default();
    renderer.Clear(Color(1, 1, 1, 1));

    const float lineHeight = 130.0f;
    std::vector<Rect> rows;
    for (std::size_t i = 0; i < std::size(kSamples); ++i) {
        TextGenerationSettings settings;
        settings.fontSize = 44;
        settings.alignment = TextAnchor::MiddleCenter;
        settings.rect = {20, 1920 - 60 - lineHeight * (i + 1), 1040, lineHeight};
        auto layout = TextGenerator::Generate(font, kSamples[i].text, settings);
        EXPECT_EQ(layout.lineCount, 1) << kSamples[i].language;
        renderer.DrawText(font, layout, Color(0.1f, 0.1f, 0.2f, 1));
        rows.push_back(settings.rect);
    }
    screen.Save("text_samples.png");

    EXPECT_TRUE(log.warnings().empty()) << "a sample code point is in no font: " << log.warnings().front();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_GT(screen.CountInk(rows[i], Color32{255, 255, 255, 255}), 2000) << kSamples[i].language;
    // Emoji keep their colours: many saturated pixels on the emoji row.
    EXPECT_GT(screen.CountSaturated(rows.back()), 3000);
    // Dark text rows stay grey.
    EXPECT_EQ(screen.CountSaturated(rows[2]), 0);
}

TEST(TextSamples, ArabicRunsRightToLeft) {
    auto& font = *Font::Default();
    TextGenerationSettings settings;
    settings.fontSize = 40;
    settings.rect = {0, 0, 2000, 100};
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    // Two words: the first (logical) word must stand right of the second.
    auto layout = TextGenerator::Generate(font, "مرحبا بالعالم", settings);
    ASSERT_EQ(layout.glyphs.size(), 2u);  // one shaped piece per word
    const auto& first = layout.glyphs[0].index == 0 ? layout.glyphs[0] : layout.glyphs[1];
    const auto& second = layout.glyphs[0].index == 0 ? layout.glyphs[1] : layout.glyphs[0];
    EXPECT_GT(first.rect.x, second.rect.x);
    // A Latin word in Arabic keeps its own order, after (left of) the Arabic run.
    auto mixed = TextGenerator::Generate(font, "مرحبا ABC", settings);
    float arabicX = 0, aX = 0, cX = 0;
    for (const auto& g : mixed.glyphs) {
        if (g.index == 0) arabicX = g.rect.x;
        if (g.index == 6) aX = g.rect.x;
        if (g.index == 8) cX = g.rect.x;
    }
    EXPECT_LT(aX, cX);
    EXPECT_LT(cX, arabicX);
    // Numbers read left to right inside right-to-left text, Arabic-Indic digits included.
    auto digits = TextGenerator::Generate(font, "هيا ١٢٣", settings);
    float oneX = 0, threeX = 0, wordX = 0;
    for (const auto& g : digits.glyphs) {
        if (g.index == 0) wordX = g.rect.x;
        if (g.index == 4) oneX = g.rect.x;
        if (g.index == 6) threeX = g.rect.x;
    }
    EXPECT_LT(oneX, threeX);
    EXPECT_LT(threeX, wordX);
}

// Numbers and signs in Arabic lines, a mixed Arabic and Latin line with brackets, and the same signs in a
// Latin line, for a person to read: digits left to right inside right-to-left text, brackets facing inwards.
TEST(TextSamples, RightToLeftLinesWithNumbersRender) {
    testing::LogCapture log;
    const char* lines[] = {
        "لديك #10 نجوم و 50% خصم",
        "#10 نجوم و 50% خصم",
        "العب Memory الآن (3 مستويات)",
        "Level #10 (50%)",
    };
    HeadlessDisplay screen(1200, 600);
    Renderer renderer(*screen.display);
    auto& font = *Font::Default();
    renderer.Clear(Color(1, 1, 1, 1));
    const float lineHeight = 130.0f;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        TextGenerationSettings settings;
        settings.fontSize = 56;
        settings.alignment = TextAnchor::MiddleRight;
        settings.rect = {40, 600 - 40 - lineHeight * (i + 1), 1120, lineHeight};
        auto layout = TextGenerator::Generate(font, lines[i], settings);
        EXPECT_EQ(layout.lineCount, 1) << lines[i];
        renderer.DrawText(font, layout, Color(0.1f, 0.1f, 0.2f, 1));
        EXPECT_GT(screen.CountInk(settings.rect, Color32{255, 255, 255, 255}), 2000) << lines[i];
    }
    screen.Save("text_bidi.png");
    EXPECT_TRUE(log.warnings().empty());
}

}  // namespace
}  // namespace engine
