// The round outline: copies of the picture's mesh around a circle of the distance, under the picture, in the
// outline colour; its switch; a layout that sets it; and how it draws around a round piece (a screenshot of
// pieces and pictures with outlines to open and look at).

#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <utility>

#include "EffectsFixture.h"
#include "engine/gui/Image.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "ui/effects/CircleOutline.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;

constexpr int kDiscSize = 128;
constexpr float kDiscRadius = 56.0f;

// A white disc on clear pixels, the shape of a round board piece.
std::shared_ptr<engine::Sprite> DiscSprite() {
    auto texture = engine::Texture::Create(kDiscSize, kDiscSize);
    const float c = (kDiscSize - 1) / 2.0f;
    for (int y = 0; y < kDiscSize; ++y)
        for (int x = 0; x < kDiscSize; ++x)
            if (std::hypot(x - c, y - c) <= kDiscRadius) texture->SetPixel32(x, y, {255, 255, 255, 255});
    texture->Apply();
    return engine::Sprite::Create(texture);
}

class CircleOutlineTest : public EffectsFixture {
protected:
    CircleOutlineTest() {
        Restart({.width = 1080, .height = 608});
        canvas = MakeCanvas();
        auto* back = MakeUi("back", canvas, {1080, 608})->AddComponent<engine::Image>();
        back->SetColor(Color32{255, 247, 232, 255}.ToColor());
        back->gameObject()->SetActive(true);
    }
    // A picture of kDiscSize units centred at (x, y) on the screen.
    engine::Image* Picture(const std::string& name, Vector2 at, std::shared_ptr<engine::Sprite> sprite,
                           Vector2 size = {kDiscSize, kDiscSize}) {
        GameObject* go = MakeUi(name, canvas, size);
        go->transform()->SetLocalPosition({at.x - 540, at.y - 304, 0});
        auto* image = go->AddComponent<engine::Image>();
        image->SetSprite(std::move(sprite));
        go->SetActive(true);
        return image;
    }
    Color32 PixelAt(Vector2 p) {
        auto* display = harness->engine().GetModule<engine::DisplayModule>();
        display->DrawFrame();
        return display->display()->ReadPixels(static_cast<int>(p.x), static_cast<int>(p.y), 1, 1)[0];
    }

    GameObject* canvas = nullptr;
};

TEST_F(CircleOutlineTest, CopiesSitAroundACircleUnderThePicture) {
    struct Case {
        Vector2 distance;
        int copies;
    };
    // Negative distances draw the same circle; none draws no copies.
    const Case cases[] = {{{4, 4}, 8}, {{-4, -4}, 8}, {{12, 12}, 12}, {{40, 40}, 32}, {{0, 0}, 0}};
    engine::Image* image = Picture("piece", {540, 304}, DiscSprite());
    image->SetColor(Color(0.2f, 0.4f, 1.0f, 0.5f));
    auto* outline = image->gameObject()->AddComponent<CircleOutline>();
    outline->SetEffectColor(Color(1, 0, 0, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "distance " << c.distance.x);
        outline->SetEffectDistance(c.distance);
        const auto& vh = image->GetMesh();
        if (c.copies == 0) {
            EXPECT_EQ(vh.currentVertCount(), 4);  // the picture's own quad, untouched
            continue;
        }
        ASSERT_EQ(vh.currentVertCount(), 6 * (c.copies + 1));
        const auto& v = vh.vertices();
        const engine::Vector3 original = v[6 * c.copies].position;
        // The picture itself comes last, so it draws over its outline, in its own colour.
        EXPECT_EQ(v[6 * c.copies].color, Color32::From(image->color()));
        const float radius = std::fabs(c.distance.x);
        std::set<std::pair<int, int>> directions;
        for (int k = 0; k < c.copies; ++k) {
            const engine::Vector3 shift = v[6 * k].position - original;
            EXPECT_NEAR(std::hypot(shift.x, shift.y), radius, 1e-3f) << "copy " << k;
            directions.insert(
                {static_cast<int>(std::lround(shift.x * 10)), static_cast<int>(std::lround(shift.y * 10))});
            // The outline colour, with the picture's alpha.
            EXPECT_EQ(v[6 * k].color, (Color32{255, 0, 0, 128})) << "copy " << k;
        }
        EXPECT_EQ(static_cast<int>(directions.size()), c.copies);  // every copy goes its own way
    }
}

TEST_F(CircleOutlineTest, SwitchAndLayoutAsThePiecesSetThem) {
    // A piece sets colour and width, and switches the outline on only for a width above 0.
    engine::Image* image = Picture("piece", {540, 304}, DiscSprite());
    auto* outline = image->gameObject()->AddComponent<CircleOutline>();
    outline->SetEffectDistance({5, 5});
    EXPECT_EQ(image->GetMesh().currentVertCount(), 6 * 9);
    outline->SetEnabled(false);
    EXPECT_EQ(image->GetMesh().currentVertCount(), 4);
    outline->SetEnabled(true);
    EXPECT_EQ(image->GetMesh().currentVertCount(), 6 * 9);

    const char* layout = R"({"name": "piece", "components": [
        {"type": "RectTransform", "sizeDelta": [128, 128]},
        {"type": "Image"},
        {"type": "CircleOutline", "effectColor": "#ff8800", "effectDistance": [3, 3], "useGraphicAlpha": false,
         "enabled": false}]})";
    GameObject* loaded =
        GameObject::AttachDetached(engine::LayoutLoader::FromText(layout, "tests/piece"), canvas->transform());
    ASSERT_NE(loaded, nullptr);
    // Found the way a piece finds its outline: among its children, inactive ones included.
    auto* read = loaded->GetComponentInChildren<CircleOutline>(true);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Color32::From(read->effectColor()), (Color32{255, 136, 0, 255}));
    EXPECT_EQ(read->effectDistance(), Vector2(3, 3));
    EXPECT_FALSE(read->useGraphicAlpha());
    EXPECT_FALSE(read->enabled());
    GameObject* copy = engine::Instantiate(loaded, canvas->transform());
    auto* copied = copy->GetComponent<CircleOutline>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->effectDistance(), Vector2(3, 3));
    EXPECT_FALSE(copied->enabled());
}

TEST_F(CircleOutlineTest, DrawsARoundRingAroundARoundPiece) {
    // Inside the ring all the way round (no notches between the copies), and no farther out than the
    // distance (a square outline's corners would reach past it on the diagonals).
    const Vector2 centre{540, 304};
    engine::Image* piece = Picture("piece", centre, DiscSprite());
    piece->SetColor(Color32{91, 184, 255, 255}.ToColor());
    auto* outline = piece->gameObject()->AddComponent<CircleOutline>();
    outline->SetEffectColor(Color(1, 0, 0, 1));
    for (float distance : {4.0f, 16.0f}) {
        SCOPED_TRACE(::testing::Message() << "distance " << distance);
        outline->SetEffectDistance({distance, distance});
        Step();
        for (int degrees = 0; degrees < 360; degrees += 15) {
            SCOPED_TRACE(::testing::Message() << degrees << " degrees");
            const float a = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.0f;
            const Vector2 dir{std::cos(a), std::sin(a)};
            const Color32 inside = PixelAt(centre + dir * (kDiscRadius - 10));
            EXPECT_EQ(inside, (Color32{91, 184, 255, 255}));
            const Color32 ring = PixelAt(centre + dir * (kDiscRadius + distance * 0.6f));
            EXPECT_GT(ring.r, 200);
            EXPECT_LT(ring.g, 60);
            const Color32 beyond = PixelAt(centre + dir * (kDiscRadius + distance + 4));
            EXPECT_EQ(beyond, (Color32{255, 247, 232, 255}));
        }
    }
}

TEST_F(CircleOutlineTest, ScreenshotOfPiecesWithOutlines) {
    // Round pieces tinted like the board's seats, and animal pictures: the outline follows each shape.
    const Color32 seats[] = {{255, 111, 111, 255}, {91, 184, 255, 255}, {255, 216, 77, 255}, {126, 217, 87, 255}};
    const Color32 rings[] = {{107, 66, 38, 255}, {255, 255, 255, 255}, {179, 140, 255, 255}, {40, 40, 40, 255}};
    const float widths[] = {4, 6, 8, 0};
    for (int i = 0; i < 4; ++i) {
        engine::Image* piece = Picture("seat" + std::to_string(i), {180.0f + 240.0f * i, 420}, DiscSprite());
        piece->SetColor(seats[i].ToColor());
        auto* outline = piece->gameObject()->AddComponent<CircleOutline>();
        outline->SetEffectColor(rings[i].ToColor());
        outline->SetEffectDistance({widths[i], widths[i]});
        outline->SetEnabled(widths[i] > 0);
    }
    const char* animals[] = {"lion", "frog", "panda", "fox"};
    for (int i = 0; i < 4; ++i) {
        auto sprite = engine::Resources::Load<engine::Sprite>(std::string("pic/animals/") + animals[i]);
        ASSERT_NE(sprite, nullptr) << animals[i];
        engine::Image* picture = Picture(animals[i], {180.0f + 240.0f * i, 180}, sprite, {140, 140});
        auto* outline = picture->gameObject()->AddComponent<CircleOutline>();
        outline->SetEffectColor(rings[i].ToColor());
        outline->SetEffectDistance({widths[i] + 2, widths[i] + 2});
    }
    Step(2);
    engine::testing::UiDriver ui(*harness);
    const auto file = engine::testing::ScreenshotDir() / "circle_outline.png";
    ASSERT_TRUE(ui.Screenshot(file));
    std::printf("screenshot: %s\n", file.c_str());
}

}  // namespace
