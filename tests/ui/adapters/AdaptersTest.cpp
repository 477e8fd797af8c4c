/*
 * Builds small UI trees with adapter components on them, sets the screen size through Restart,
 * steps frames and compares the resulting offsets, sizes, positions and scales. Restart replaces
 * the whole engine, so each screen case creates its objects after it. The adapters act at
 * different moments: some on activation, some in the next frame, one in every frame. The checks
 * before and after Step() therefore pin the timing as well as the values.
 */
#include "tests/ui/effects/EffectsFixture.h"
#include "engine/render/Screen.h"
#include "ui/adapters/AutoCalHeight.h"
#include "ui/adapters/UIPosAdapter.h"
#include "ui/adapters/UIPosAdapterOG.h"
#include "ui/adapters/UITopAdapter.h"
#include "ui/adapters/ZinSizeHSetter.h"
#include "ui/adapters/ZinSizePosSetter.h"
#include "ui/adapters/ZinSizeScaler.h"
#include "ui/adapters/ZinSizeWHSetter.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class AdaptersTest : public EffectsFixture {};

// The blend setters and the scaler on one screen: what each leaves on its element.
struct ScreenCase {
    int width, height;
    float posT;    // blend over 1440..2339
    float sizeT;   // blend over 1920..2339
    float scale;   // ZinSizeScaler with 0.85..1
};

TEST_F(AdaptersTest, BlendSettersAndScalerFollowTheScreen) {
    // For 1080 x 2130, posT is 690 / 899 = 0.768 and sizeT is 210 / 419 = 0.501. 1080 x 2400 lies
    // past both ranges and stays at 1. The 2048 x 1536 row expects 0 although 1536 is above 1440,
    // so blending on the raw pixel height would fail here. For 1920 x 1200 the side ratio is 1.6
    // and the scale 0.85 + 0.4 * 0.15 = 0.91.
    const ScreenCase cases[] = {
        {1080, 1920, (1920.0f - 1440.0f) / 899.0f, 0.0f, 1.0f},
        {1080, 2400, 1.0f, 1.0f, 1.0f},
        {1080, 1440, 0.0f, 0.0f, 1.0f},
        {1080, 2130, (2130.0f - 1440.0f) / 899.0f, (2130.0f - 1920.0f) / 419.0f, 1.0f},
        {2560, 1440, 0.0f, 0.0f, 0.85f},   // 16:9 landscape: the smallest scale
        {2048, 1536, 0.0f, 0.0f, 1.0f},    // 4:3
        {1920, 1200, 0.0f, 0.0f, 0.85f + (1.7777778f - 1.6f) / 0.44444442f * 0.15f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Must come before MakeUi: objects made earlier belong to the engine that is thrown away
        // here.
        Restart({.width = c.width, .height = c.height});
        ASSERT_EQ(engine::Screen::width(), c.width);
        engine::GameObject* go = MakeUi("el");
        auto* pos = go->AddComponent<ZinSizePosSetter>();
        // The z values 7 and 9 are there to be ignored: the position expected below has z 0 at
        // both ends of the blend.
        pos->v3_1920 = {10, 100, 7};
        pos->v3_2339 = {30, 300, 9};
        auto* wh = go->AddComponent<ZinSizeWHSetter>();
        wh->v2_1920 = {200, 400};
        wh->v2_2339 = {300, 600};
        auto* hs = go->AddComponent<ZinSizeHSetter>();
        hs->v2_1920 = 50;
        hs->v2_2339 = 150;
        go->AddComponent<ZinSizeScaler>();
        // The fields are filled before activation because position and size are checked straight
        // after it, with no frame in between.
        go->SetActive(true);
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        EXPECT_TRUE(Near(rect->localPosition(), {10 + 20 * c.posT, 100 + 200 * c.posT, 0}));
        EXPECT_NEAR(rect->rect().width, 200 + 100 * c.sizeT, 1e-2f);
        // The height setter runs before the first frame, after the size setter.
        EXPECT_NEAR(rect->rect().height, 400 + 200 * c.sizeT, 1e-2f);
        // The size setter and the height setter both write the height, and the later one wins. At
        // 1080 x 2130 the height goes from about 500.2 to 100.1 in this step, while the width
        // stays at about 250.1.
        Step();
        EXPECT_NEAR(rect->rect().height, 50 + 100 * c.sizeT, 1e-2f);
        EXPECT_NEAR(rect->rect().width, 200 + 100 * c.sizeT, 1e-2f);
        EXPECT_TRUE(Near(rect->localScale(), {c.scale, c.scale, c.scale}));
    }
}

// The notch adapters with isOnlyIos cleared: normal above a 0.5 side ratio, adapted at 0.5 and below; they run
// once, the frame after each enable.
TEST_F(AdaptersTest, NotchAdaptersRunTheFrameAfterEachEnable) {
    struct Case {
        int width, height;
        bool adapted;
    };
    // The ratio is the short side over the long one: 1080 / 2340 = 0.46 adapts in both
    // orientations, 1080 / 1920 = 0.56 does not, and 1080 / 2160 is exactly 0.5, the inclusive
    // limit.
    const Case cases[] = {{1080, 2340, true}, {1080, 1920, false}, {1080, 2160, true}, {2340, 1080, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Restart({.width = c.width, .height = c.height});
        engine::GameObject* parent = MakeUi("parent", nullptr, {1000, 2000});
        parent->SetActive(true);
        engine::GameObject* go = MakeUi("content", parent);
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        // With the anchors stretched over the parent, offsetMax.y is minus the gap at the top, so
        // a normalTop of 10 is expected as -10.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        // The start value -5 matches neither result, -10 or -80, so an adapter that ran too early
        // or not at all shows up.
        rect->SetOffsetMax({0, -5});
        auto* pos = go->AddComponent<UIPosAdapterOG>();
        pos->isOnlyIos = false;
        pos->normalTop = 10;
        engine::GameObject* barGo = MakeUi("bar", parent);
        auto* bar = static_cast<engine::RectTransform*>(barGo->transform());
        auto* top = barGo->AddComponent<UITopAdapter>();
        top->isOnlyIos = false;
        top->normalHeight = 40;
        go->SetActive(true);
        barGo->SetActive(true);
        EXPECT_FLOAT_EQ(rect->offsetMax().y, -5.0f);  // not in the enabling frame
        EXPECT_FLOAT_EQ(bar->rect().height, 100.0f);
        Step();
        EXPECT_TRUE(pos->isSeted);
        // The test sets only the normal values; the adapted 80 comes from the components
        // themselves.
        EXPECT_FLOAT_EQ(rect->offsetMax().y, c.adapted ? -80.0f : -10.0f);
        EXPECT_FLOAT_EQ(rect->offsetMax().x, 0.0f);
        EXPECT_FLOAT_EQ(bar->rect().height, c.adapted ? 80.0f : 40.0f);
        EXPECT_FLOAT_EQ(bar->rect().width, 100.0f);

        // Moved by someone else; runs again only after a re-enable.
        rect->SetOffsetMax({0, -3});
        Step();
        EXPECT_FLOAT_EQ(rect->offsetMax().y, -3.0f);
        // Disabling and enabling clears isSeted, which arms the adapter for one more run in the
        // next frame.
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_FALSE(pos->isSeted);
        Step();
        EXPECT_FLOAT_EQ(rect->offsetMax().y, c.adapted ? -80.0f : -10.0f);
    }
}

// A 1080 x 2340 screen is narrow enough to adapt, as the test above shows, but with isOnlyIos left
// at its default the bar still gets normalHeight.
TEST_F(AdaptersTest, NotchAdapterWithTheDefaultKeepsTheNormalValue) {
    Restart({.width = 1080, .height = 2340});
    engine::GameObject* go = MakeUi("bar");
    auto* top = go->AddComponent<UITopAdapter>();
    top->normalHeight = 120;
    go->SetActive(true);
    Step(2);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(go->transform())->rect().height, 120.0f);
}

TEST_F(AdaptersTest, AutoCalHeightSpansFromTheTopReferenceToTheBottomOfTheOther) {
    engine::GameObject* parent = MakeUi("panel", nullptr, {600, 1200});
    engine::GameObject* startEle = MakeUi("title", parent, {600, 100});
    engine::GameObject* calEle = MakeUi("footer", parent, {600, 60});
    engine::GameObject* match = MakeUi("body", parent, {600, 10});
    engine::GameObject* empty = MakeUi("empty", parent, {0, 0});
    startEle->transform()->SetLocalPosition({0, 400, 0});
    calEle->transform()->SetLocalPosition({0, -250, 0});
    auto* cal = match->AddComponent<AutoCalHeight>();
    cal->startEle = startEle->transform();
    cal->calEle = static_cast<engine::RectTransform*>(calEle->transform());
    cal->matchEle = static_cast<engine::RectTransform*>(match->transform());
    cal->empty = empty->transform();
    for (auto* go : {parent, startEle, calEle, match, empty}) go->SetActive(true);
    // Measured in world units, the 650 between title and footer would shrink to 325 at this scale.
    parent->transform()->SetLocalScale({0.5f, 0.5f, 1});  // measured in one local space, whatever the scale
    Step();
    // The sum is 730: from the title's position at 400 down to the footer's at -250, plus the
    // footer's full height of 60, plus 20 the test does not set. The title's own height of 100
    // does not count. Lowering the footer by 50 below gives 780.
    EXPECT_NEAR(static_cast<engine::RectTransform*>(match->transform())->rect().height, 400 + 250 + 60 + 20, 1e-2f);
    // Followed every frame.
    calEle->transform()->SetLocalPosition({0, -300, 0});
    Step();
    EXPECT_NEAR(static_cast<engine::RectTransform*>(match->transform())->rect().height, 400 + 300 + 60 + 20, 1e-2f);
}

}  // namespace
