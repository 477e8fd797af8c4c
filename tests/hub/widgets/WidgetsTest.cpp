// The hub's fitting, shape, text and layout-value widgets.

#include <gtest/gtest.h>

#include "core/language/LanguageManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/VertexHelper.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/LayoutLoader.h"
#include "hub/widgets/AutoBgSizeComponentOG.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "hub/widgets/ChamferImageOG.h"
#include "hub/widgets/LanguangeTextHeightCom.h"
#include "hub/widgets/ScatterComponent.h"
#include "hub/widgets/UISeriableComponent.h"
#include "hub/widgets/ZinLanguageComponentOG.h"
#include "tests/hub/HubFixture.h"

namespace {

using engine::Vector2;

// Checks small display widgets one by one on objects built in code: picture fitting, a chamfered
// mesh, text and height that follow the language, scattered points, and values read from a layout.
// A test typically sets a widget's fields, triggers its update and compares the resulting sizes,
// positions or texts. Where a component needs its fields when it wakes, its object is kept
// inactive until they are set. The language test also starts the UI, because its widgets react to
// the language manager.
class HubWidgetsTest : public HubFixture {
protected:
    // The texture's content plays no part in the fitting; only its width and height do.
    static std::shared_ptr<engine::Sprite> Picture(int w, int h) {
        return engine::Sprite::Create(engine::Texture::Create(w, h));
    }
    // A fitting component with a box of that size and its image in a child.
    template <typename T>
    T* Fitter(Vector2 box) {
        engine::GameObject* go = Ui("box", nullptr, box);
        // Inactive while it is put together, so that img is already set when the component becomes
        // active.
        go->SetActive(false);
        auto* fit = go->AddComponent<T>();
        fit->img = Make<engine::Image>("img", go);
        go->SetActive(true);
        return fit;
    }
    // Takes the background fitter as well, which converts to this base type.
    static Vector2 ImageSize(AutoIconSizeComponentOG* fit) { return fit->rtfImg->rect().size(); }
};

TEST_F(HubWidgetsTest, IconsFitInsideTheirBoxAndBackgroundsCoverIt) {
    struct Case {
        Vector2 box;
        Vector2 pic;
        Vector2 origin;  // 0, 0: the sprite's own size
        Vector2 contain;
        Vector2 cover;
    };
    // Fitting scales by box over picture, per axis. In the first row that is 200/400 = 0.5 and
    // 100/400 = 0.25: the icon takes the smaller and becomes 100x100, the background the larger
    // and becomes 200x200. In the last row the scales would be 2500 and 1250, both above 100, so
    // 2x4 ends as 200x400 for both.
    const Case cases[] = {
        {{200, 100}, {400, 400}, {0, 0}, {100, 100}, {200, 200}},
        {{200, 100}, {100, 400}, {0, 0}, {25, 100}, {200, 800}},
        {{300, 300}, {60, 30}, {0, 0}, {300, 150}, {600, 300}},
        // A given size wins over the sprite's.
        {{300, 300}, {60, 30}, {30, 60}, {150, 300}, {300, 600}},
        // The cap: a picture grows to at most 100 times its size.
        {{5000, 5000}, {2, 4}, {0, 0}, {200, 400}, {200, 400}},
    };
    for (const Case& c : cases) {
        auto* icon = Fitter<AutoIconSizeComponentOG>(c.box);
        auto* bg = Fitter<AutoBgSizeComponentOG>(c.box);
        // One sprite serves both fitters, so their sizes differ only by the fitting rule.
        auto sprite = Picture(static_cast<int>(c.pic.x), static_cast<int>(c.pic.y));
        icon->SetSprite(sprite, c.origin.x, c.origin.y);
        bg->SetSprite(sprite, c.origin.x, c.origin.y);
        EXPECT_NEAR(ImageSize(icon).x, c.contain.x, 0.01f) << c.box.x << "x" << c.box.y << " " << c.pic.x;
        EXPECT_NEAR(ImageSize(icon).y, c.contain.y, 0.01f);
        EXPECT_NEAR(ImageSize(bg).x, c.cover.x, 0.01f) << c.box.x << "x" << c.box.y << " " << c.pic.x;
        EXPECT_NEAR(ImageSize(bg).y, c.cover.y, 0.01f);
        EXPECT_EQ(icon->GetSprite(), sprite);
        EXPECT_EQ(icon->img->sprite(), sprite);
    }
}

TEST_F(HubWidgetsTest, OnlyMinAutoKeepsALargerPictureAndNoSpriteKeepsTheSize) {
    auto* bg = Fitter<AutoBgSizeComponentOG>({200, 100});
    bg->onlyMinAuto = true;
    // 400x300 exceeds the 200x100 box both ways and so keeps its own size.
    bg->SetSprite(Picture(400, 300));
    EXPECT_EQ(ImageSize(bg), (Vector2{400, 300}));
    bg->SetSprite(Picture(400, 50));  // not larger both ways: covers
    // The width scale is 0.5 and the height scale 2; covering takes the larger, giving 800x100.
    EXPECT_EQ(ImageSize(bg), (Vector2{800, 100}));
    bg->SetSprite(nullptr);
    EXPECT_FALSE(bg->img->sprite());
    // Clearing the sprite empties the image but leaves the size from the previous one.
    EXPECT_EQ(ImageSize(bg), (Vector2{800, 100}));
}

TEST_F(HubWidgetsTest, AChamferRaisesTheTopCornersOnly) {
    auto* image = Make<ChamferImageOG>("chamfer", nullptr, {100, 50});
    // Kept by value as the baseline, before the offset is changed.
    const engine::VertexHelper plain = image->GetMesh();
    image->offset = 12;
    // Marked dirty after the offset is assigned, so that the next mesh is built with the new
    // value.
    image->SetVerticesDirty();
    const engine::VertexHelper raised = image->GetMesh();
    ASSERT_EQ(raised.currentVertCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // Vertices 1 and 2 are the quad's top corners; 0 and 3 must stay where they were.
        const float lift = i == 1 || i == 2 ? 12.0f : 0.0f;
        EXPECT_FLOAT_EQ(raised.vertices()[i].position.y, plain.vertices()[i].position.y + lift) << i;
        EXPECT_FLOAT_EQ(raised.vertices()[i].position.x, plain.vertices()[i].position.x) << i;
    }
}

TEST_F(HubWidgetsTest, LanguageWidgetsFollowTheLanguage) {
    StartUi();
    engine::GameObject* label = Ui("label");
    label->SetActive(false);
    auto* text = label->AddComponent<engine::Text>();
    auto* lang = label->AddComponent<ZinLanguageComponentOG>();
    lang->key = "Hard";
    label->SetActive(true);
    EXPECT_EQ(text->text(), "Hard");
    LanguageManager::inst().SetLanguageType(LanguageType::CN);
    // Setting the language is enough to refresh the label; no call to the widget is needed.
    EXPECT_EQ(text->text(), "困难");
    // A key the table lacks shows as itself; with changeGGN its "\n" marks break the line.
    lang->key = "one\\ntwo\\n";
    lang->changeGGN = true;
    // A changed key or flag, unlike a changed language, is applied by calling Agree. The key holds
    // a backslash and an n as two characters, and the mark at the very end is turned into a break
    // as well.
    lang->Agree();
    EXPECT_EQ(text->text(), "one\ntwo\n");
    lang->changeGGN = false;
    lang->Agree();
    EXPECT_EQ(text->text(), "one\\ntwo\\n");

    engine::GameObject* box = Ui("box", nullptr, {320, 10});
    box->SetActive(false);
    auto* height = box->AddComponent<LanguangeTextHeightCom>();
    height->h_en = 80;
    height->h_cn = 60;
    height->h_yd = 120;
    box->SetActive(true);
    auto* rt = dynamic_cast<engine::RectTransform*>(box->transform());
    // Chinese was already in use when the box became active, so this height is applied without any
    // language change.
    EXPECT_FLOAT_EQ(rt->rect().height, 60);
    for (auto [language, h] :
         {std::pair{LanguageType::YD, 120}, std::pair{LanguageType::EN, 80}, std::pair{LanguageType::KOR, 0}}) {
        LanguageManager::inst().SetLanguageType(language);
        // Korean was given no height, and its 0 is applied as it is, with no fallback to the
        // English 80.
        EXPECT_FLOAT_EQ(rt->rect().height, static_cast<float>(h));
        EXPECT_FLOAT_EQ(rt->rect().width, 320);
    }
    // A value outside the enum, on the other hand, does fall back to the English height.
    EXPECT_EQ(height->HeightOf(static_cast<LanguageType>(42)), 80);
}

TEST_F(HubWidgetsTest, ScatterSpreadsAJitteredGridOverTheZone) {
    auto* scatter = Make<ScatterComponent>("zone", nullptr, {1000, 600});
    scatter->xSpace = 200;
    scatter->ySpace = 200;
    std::vector<engine::Vector3> points = scatter->Scatter();
    // With no offsets U = 1000 - 200 = 800, which holds 800 / 200 = 4 columns; their 3 gaps are
    // 800 / 3 = 266 in whole numbers. V = 600 - 200 = 400 gives 2 rows with one gap of 400.
    EXPECT_EQ(scatter->_xSpace, 266);
    EXPECT_EQ(scatter->_ySpace, 400);
    // Points run along a row before the next row starts. Columns begin at -U / 2 = -400, and
    // because 266 was cut down the last lands on 398, not 400.
    const std::vector<engine::Vector3> grid = {{-400, -200, 0}, {-134, -200, 0}, {132, -200, 0}, {398, -200, 0},
                                               {-400, 200, 0},  {-134, 200, 0},  {132, 200, 0},  {398, 200, 0}};
    EXPECT_EQ(points, grid);

    scatter->xOffset = 10;
    scatter->yOffset = 5;
    points = scatter->Scatter();
    // U = 1000 - 200 - 20 = 780: 3 columns 390 apart from -390; V = 600 - 200 - 10 = 390: 1 row at -195.
    ASSERT_EQ(points.size(), 3u);
    // The jitter varies from call to call, so only its range is checked: the lower bound is
    // included, the upper is not.
    for (int j = 0; j < 3; ++j) {
        const float x = -390.0f + 390.0f * static_cast<float>(j);
        EXPECT_GE(points[j].x, x - 10);
        EXPECT_LT(points[j].x, x + 10);
        EXPECT_GE(points[j].y, -195 - 5);
        EXPECT_LT(points[j].y, -195 + 5);
    }
    // A spacing of zero would be a divisor for the column count; the answer is an empty list.
    scatter->xSpace = 0;
    EXPECT_TRUE(scatter->Scatter().empty());
}

TEST_F(HubWidgetsTest, LayoutValuesAreReadIntoTheirSets) {
    auto go = engine::LayoutLoader::FromText(R"({"name": "grid", "components": [{"type": "UISeriableComponent",
        "datas": [{"argInts": [3, 3], "argBools": [true, false]},
                  {"argInts": [5], "argStrings": ["big"], "argFloats": [1.5]}]}]})",
                                             "test");
    ASSERT_TRUE(go);
    auto* values = go->GetComponent<UISeriableComponent>();
    ASSERT_TRUE(values);
    // A set may leave lists out: the first has no strings or floats, the second no booleans.
    ASSERT_EQ(values->datas.size(), 2u);
    EXPECT_EQ(values->datas[0].argInts, (std::vector<int>{3, 3}));
    // Booleans are held as chars, so true and false arrive as 1 and 0.
    EXPECT_EQ(values->datas[0].argBools, (std::vector<char>{1, 0}));
    EXPECT_EQ(values->datas[1].argStrings, (std::vector<std::string>{"big"}));
    EXPECT_EQ(values->datas[1].argFloats, (std::vector<float>{1.5f}));
}

}  // namespace
