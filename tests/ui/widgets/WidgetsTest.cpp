// Small widgets: the ring mesh, star rows, frame animations, text fan-out, grey-out, picture switching and
// the countdown bar.

#include <gtest/gtest.h>

#include <cmath>

#include "core/utils/UtilsTime.h"
#include "engine/gui/Image.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/testing/LogCapture.h"
#include "tests/ui/widgets/WidgetsFixture.h"
#include "ui/widgets/Annulus.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/widgets/GameStarListOG.h"
#include "ui/widgets/ImageChangerOG.h"
#include "ui/widgets/UIGrayTool.h"
#include "ui/widgets/ZinSpriteAnimation.h"
#include "ui/widgets/ZinSpriteAnimationResources.h"
#include "ui/widgets/ZinTextOG.h"

using engine::Vector3;

namespace {

// Builds small widgets in code on the shared fixture, steps the harness, and reads back what they
// produced: mesh vertices, star lights, sprites, texts and slider values. Fields are generally set
// right after creation and before the first step, since several widgets pick up their setup or
// start playing in that step. The fixture classes add nothing and only group the tests. The
// animation tests share Record, which turns a run of frames into the sequence of sprites shown,
// while completion callbacks count finished passes.
class AnnulusTest : public WidgetsFixture {};

TEST_F(AnnulusTest, SegmentsByFill) {
    struct Case {
        Annulus::ShapeType shape;
        float fill;
        int quads;
    };
    // A full turn has 200 segments, and the fill times 200 is truncated: 0.25 gives 50, while
    // 0.004 gives 0.8 and so none.
    const Case cases[] = {
        {Annulus::ShapeType::Annulus, 0.004f, 0},  // 0.8 segments truncate to none
        {Annulus::ShapeType::Annulus, 0.0f, 0},
        {Annulus::ShapeType::Annulus, 0.25f, 50},
        {Annulus::ShapeType::Annulus, 0.5f, 100},
        {Annulus::ShapeType::Annulus, 1.0f, 200},
        {Annulus::ShapeType::Circle, 0.5f, 100},
    };
    for (const Case& c : cases) {
        auto* ring = Make<Annulus>("ring");
        ring->shapeType = c.shape;
        ring->SetFillAmount(c.fill);
        harness->Step(1);
        const auto& mesh = ring->GetMesh();
        // A ring segment is a quad of two triangles; a circle segment needs one, yet still takes
        // four vertices. At fill 0.5 the ring therefore has 400 vertices and 600 indices, the
        // circle 400 and 300.
        const int trianglesPerQuad = c.shape == Annulus::ShapeType::Annulus ? 2 : 1;
        EXPECT_EQ(mesh.currentVertCount(), 4 * c.quads) << c.fill;
        EXPECT_EQ(mesh.currentIndexCount(), 3 * trianglesPerQuad * c.quads) << c.fill;
        engine::Destroy(ring->gameObject());
    }
}

TEST_F(AnnulusTest, FullRingClosesAndStartsAtTheOrigin) {
    auto* ring = Make<Annulus>("ring");
    // The width is split evenly around the radius: the outer edge lies at 100 + 10 / 2 = 105 and
    // the inner one at 100 - 10 / 2 = 95.
    ring->annulusRadius = 10;
    ring->circleRadius = 100;
    ring->SetFillAmount(1.0f);
    harness->Step(1);  // the start angle comes from the origin type (Bottom) before the first frame
    // Three quarters of a turn, 3π/2.
    EXPECT_FLOAT_EQ(ring->m_originRadian, 4.712389f);
    const auto& v = ring->GetMesh().vertices();
    ASSERT_EQ(v.size(), 800u);
    // Bottom: the first outer point lies straight below the centre, 105 out; the last segment ends there.
    EXPECT_NEAR(v[0].position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(v[0].position.y, -105.0f, 1e-3f);
    // Within a segment, vertices 0 and 1 are the outer points at its start and end, and vertex 3
    // is the inner point at its start.
    EXPECT_NEAR(v[3].position.y, -95.0f, 1e-3f);
    // 797 is 4 x 199 + 1, the outer end point of the last of the 200 segments, which must meet the
    // first point to close the ring.
    EXPECT_NEAR(v[797].position.x, v[0].position.x, 1e-2f);
    EXPECT_NEAR(v[797].position.y, v[0].position.y, 1e-2f);
    // Clockwise from the bottom runs toward the left (angle 0 is on the left).
    EXPECT_LT(v[1].position.x, 0.0f);
    // Every segment shows the whole texture.
    EXPECT_EQ(v[4].uv0, (engine::Vector2{0, 1}));
    // Vertices 4 and 6 are opposite corners of the second segment. Their coordinates are the full
    // texture corners again, not a continuation from the first segment.
    EXPECT_EQ(v[6].uv0, (engine::Vector2{1, 0}));

    // No frame is stepped after this, so the next mesh read must already reflect the new
    // direction.
    ring->SetIsClockwise(false);
    EXPECT_GT(ring->GetMesh().vertices()[1].position.x, 0.0f);
}

TEST_F(AnnulusTest, CircleIsAFanAroundTheCentre) {
    auto* pie = Make<Annulus>("pie");
    pie->shapeType = Annulus::ShapeType::Circle;
    // Scales the height only: with a radius of 20 the sides stay at 20 and the top comes to 10.
    pie->whRate = 0.5f;
    pie->SetOriginType(Annulus::OriginType::Left);
    pie->SetFillAmount(0.5f);
    harness->Step(1);
    const auto& v = pie->GetMesh().vertices();
    ASSERT_EQ(v.size(), 400u);
    // The two inner vertices of a segment collapse onto the centre, which is why one triangle is
    // enough.
    EXPECT_EQ(v[2].position, Vector3(0, 0, 0));
    EXPECT_EQ(v[3].position, Vector3(0, 0, 0));
    EXPECT_NEAR(v[0].position.x, -20.0f, 1e-3f);  // left, radius 20
    // Half a turn clockwise from the left passes the top (height 20 x 0.5) and ends on the right.
    EXPECT_NEAR(v[4 * 49 + 1].position.y, 10.0f, 1e-3f);
    // Each segment spans 360 / 200 = 1.8 degrees. Segment 49 ends after 50 of them, at 90 degrees,
    // and segment 99 after 100, at 180 degrees.
    EXPECT_NEAR(v[4 * 99 + 1].position.x, 20.0f, 1e-3f);
}

class StarsTest : public WidgetsFixture {};

TEST_F(StarsTest, ThresholdsFromRatesAndFresh) {
    auto* list = Make<GameStarListOG>("stars");
    const float rates[] = {0.3f, 0.6f, 0.9f};
    std::vector<GameStarOG*> stars;
    for (float rate : rates) {
        auto* star = Make<GameStarOG>("star", list->transform());
        star->openValueRate = rate;
        star->light = engine::GameObject::Create("light", star->transform());
        // Starts dark, so a lit star below can only be the work of Fresh.
        star->light->SetActive(false);
        list->stars.emplace_back(star);
        stars.push_back(star);
    }
    // Turns the rates into thresholds by multiplying: 0.3, 0.6 and 0.9 of 60 give 18, 36 and 54.
    // The value 40 below then reaches the first two.
    list->SetTimes(60);
    EXPECT_FLOAT_EQ(stars[1]->openValue, 36.0f);
    list->Fresh(40, false);
    EXPECT_TRUE(stars[0]->IsOpen());
    EXPECT_TRUE(stars[1]->IsOpen());
    EXPECT_FALSE(stars[2]->IsOpen());
    EXPECT_TRUE(stars[1]->light->activeSelf());
    EXPECT_FALSE(stars[2]->light->activeSelf());

    // Without force only a change of state touches the light.
    stars[0]->light->SetActive(false);
    // The light was switched off behind the star's back while the star still counts as open. With
    // no change of state the light stays off, until the forced call sets it again.
    list->Fresh(40, false);
    EXPECT_FALSE(stars[0]->light->activeSelf());
    list->Fresh(40, true);
    EXPECT_TRUE(stars[0]->light->activeSelf());
    // Here every open star changes state, so no force is needed.
    list->Fresh(0, false);
    for (auto* s : stars) EXPECT_FALSE(s->IsOpen());
}

class FramesTest : public WidgetsFixture {};

// Steps one frame at a time and records each new sprite the image shows.
std::vector<std::shared_ptr<engine::Sprite>> Record(engine::testing::Harness& h, engine::Image* image, int frames) {
    // Needs at least one frame, because the last check reads shown.back(). Only neighbouring
    // repeats are merged, so a sprite that comes round again in a loop is recorded again.
    std::vector<std::shared_ptr<engine::Sprite>> shown;
    for (int i = 0; i < frames; ++i) {
        if (shown.empty() || shown.back() != image->sprite()) shown.push_back(image->sprite());
        h.Step(1);
    }
    // The loop looks before each step, so the result of the final step has to be checked
    // separately.
    if (shown.back() != image->sprite()) shown.push_back(image->sprite());
    return shown;
}

TEST_F(FramesTest, ResourceFramesPlayOnceAndStopOnTheLast) {
    engine::testing::LogCapture log;
    auto* anim = Make<ZinSpriteAnimationResources>("anim");
    anim->resources_path = "frames/frame";
    anim->Fps = 20;
    int completed = 0;
    anim->OnPlayCompeleted = [&] { ++completed; };
    harness->Step(1);  // starts
    // The test adds no Image itself; the animation must have provided one.
    auto* image = anim->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    auto shown = Record(*harness, image, 90);  // 1.5 s: twice what ten frames at 20 a second need
    // Asserted, not just expected, because the loop below indexes ten entries.
    ASSERT_EQ(shown.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        char path[32];
        // The expected sprites are loaded through the f00 to f09 paths while the animation uses
        // its own prefix. The comparison is by pointer, so both paths must lead to the same loaded
        // sprite.
        std::snprintf(path, sizeof(path), "frames/f%02d", i);
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], engine::Resources::Load<engine::Sprite>(path)) << i;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(anim->isPlaying);
    EXPECT_EQ(anim->FramePath(7), "frames/frame07");
    // The streamed message is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    anim->ResetAndPlay();
    // Checked without a step in between: the reset must show the first sprite at once.
    EXPECT_EQ(image->sprite(), shown.front());
    harness->StepSeconds(0.7);
    EXPECT_EQ(completed, 2);
}

TEST_F(FramesTest, ResourceFramesLoopWithoutEnd) {
    auto* anim = Make<ZinSpriteAnimationResources>("anim");
    anim->resources_path = "frames/frame";
    anim->Fps = 50;
    anim->IsLoop = true;
    int completed = 0;
    anim->OnPlayCompeleted = [&] { ++completed; };
    harness->StepSeconds(1.0);
    EXPECT_TRUE(anim->isPlaying);
    // 50 frames a second over ten sprites is at most five passes in a second; the lower bound
    // allows for the starting frame and rounding.
    EXPECT_GE(completed, 4);
    EXPECT_LE(completed, 5);
}

TEST_F(FramesTest, NothingToPlayNeverAdvances) {
    engine::testing::LogCapture log;
    auto* missing = Make<ZinSpriteAnimationResources>("missing");
    missing->resources_path = "frames/none";
    missing->IsLoop = true;
    auto* stopped = Make<ZinSpriteAnimationResources>("noFps");
    stopped->resources_path = "frames/frame";
    stopped->Fps = 0;
    auto* empty = Make<ZinSpriteAnimation>("empty");
    auto* zero = Make<ZinSpriteAnimation>("zero");
    zero->Fps = 0;
    zero->sps = {engine::Resources::Load<engine::Sprite>("frames/f00"),
                 engine::Resources::Load<engine::Sprite>("frames/f01")};
    int completed = 0;
    // Two loops, because a braced list in a range-for needs elements of one type and the two
    // animation classes differ.
    for (auto* a : {missing, stopped}) a->OnPlayCompeleted = [&] { ++completed; };
    for (auto* a : {empty, zero}) a->OnPlayCompeleted = [&] { ++completed; };
    harness->StepSeconds(1.0);
    EXPECT_EQ(completed, 0);
    // Having no sprites leaves the image empty, whereas a zero rate with sprites shows the first
    // one and stays there. None of the four may report completion, even with looping on.
    EXPECT_EQ(missing->GetComponent<engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(stopped->curIndex, 0);
    EXPECT_EQ(empty->GetComponent<engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(zero->curIndex, 0);
    EXPECT_EQ(zero->GetComponent<engine::Image>()->sprite(), zero->sps[0]);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(FramesTest, SpriteArrayWrapsWhenLooping) {
    auto* anim = Make<ZinSpriteAnimation>("anim");
    for (int i = 0; i < 3; ++i) {
        char path[32];
        std::snprintf(path, sizeof(path), "frames/f%02d", i);
        anim->sps.push_back(engine::Resources::Load<engine::Sprite>(path));
    }
    anim->Fps = 10;
    anim->IsLoop = true;
    int completed = 0;
    anim->OnPlayCompeleted = [&] { ++completed; };
    harness->Step(1);
    auto* image = anim->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite(), anim->sps[0]);
    // Six intervals of 0.1 s plus a small margin. Completion is reported at the end of every pass
    // of three, hence two.
    harness->StepSeconds(0.61);  // six frames: 0 1 2 0 1 2 | 0
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(anim->isPlaying);

    anim->IsLoop = false;
    anim->ResetAndPlay();
    harness->StepSeconds(1.0);
    // Without looping, one pass takes about 0.3 s, so a full second would expose any extra pass.
    // The count rises by exactly one and the last sprite stays.
    EXPECT_EQ(completed, 3);
    EXPECT_FALSE(anim->isPlaying);
    EXPECT_EQ(image->sprite(), anim->sps[2]);
}

class SmallWidgetsTest : public WidgetsFixture {};

TEST_F(SmallWidgetsTest, TextFanOutGreyAndPictures) {
    auto* fan = Make<ZinTextOG>("title");
    auto* a = Make<engine::Text>("a", fan->transform());
    auto* b = Make<engine::Text>("b", a->transform());
    // Inactive and nested one level deeper, so the fan-out must search all descendants and include
    // inactive ones.
    b->gameObject()->SetActive(false);
    fan->SetTxt("Hello");
    EXPECT_EQ(a->text(), "Hello");
    EXPECT_EQ(b->text(), "Hello");
    EXPECT_EQ(fan->txts.size(), 2u);

    auto* img = Make<engine::Image>("img");
    UIGrayTool::SetUIGray(img);
    ASSERT_TRUE(img->hasMaterial());
    EXPECT_EQ(img->material()->effect(), engine::ShaderEffect::Grayscale);
    // Greying uses the one shared material, not a copy for each image.
    EXPECT_EQ(img->material(), UIGrayTool::GetGrayMat());
    UIGrayTool::Recovery(img);
    EXPECT_FALSE(img->hasMaterial());
    // A null image must be accepted without a crash.
    UIGrayTool::SetUIGray(nullptr);

    engine::testing::LogCapture log;
    auto* changer = img->gameObject()->AddComponent<ImageChangerOG>();
    // The picture is looked up as the path, a slash and the type number, so type 1 gives
    // "changer/1".
    changer->path = "changer";
    changer->SetImageType(1);
    EXPECT_EQ(img->sprite(), engine::Resources::Load<engine::Sprite>("changer/1"));
    changer->SetImageType(3);  // "changer/3" does not exist: cleared
    EXPECT_EQ(img->sprite(), nullptr);
}

}  // namespace

namespace {

class CutDownBarTest : public WidgetsFixture {};

TEST_F(CutDownBarTest, TextIsTheWholeSecondsLeftPlusOne) {
    auto* bar = Make<CutDownBar>("bar");
    struct Case {
        CutDownBar::CutDownType type;
        float left;
        std::string shown;
    };
    // The fraction is dropped and one added: 9.3 becomes 10 and 0.01 becomes 1, so the text does
    // not show zero while time remains. 3599.2 becomes 3600 and rolls over into a full hour.
    const Case cases[] = {
        {CutDownBar::CutDownType::Second, 9.3f, "10"},
        {CutDownBar::CutDownType::Second, 0.01f, "1"},
        {CutDownBar::CutDownType::MMSS, 9.3f, UtilsTime::GetMMSSString(10)},
        {CutDownBar::CutDownType::MMSS, 75.5f, UtilsTime::GetMMSSString(76)},
        {CutDownBar::CutDownType::HHMMSS, 3599.2f, UtilsTime::GetHHMMSSString(3600)},
    };
    for (const Case& c : cases) {
        bar->cutDownType = c.type;
        EXPECT_EQ(bar->TimeText(c.left), c.shown) << c.left;
    }
    // The cases above compare against the same formatter, so this pins its output to a literal
    // text.
    EXPECT_EQ(UtilsTime::GetMMSSString(10), "00:10");
}

TEST_F(CutDownBarTest, EachTickShowsTheRemainingFractionAndSeconds) {
    auto* bar = Make<CutDownBar>("bar");
    bar->bar = Make<engine::Slider>("slider", bar->transform());
    bar->txt = Make<engine::Text>("txt", bar->transform());
    int ticks = 0;
    bar->OnTimeChange = [&] { ++ticks; };
    bar->StartCutDown(10.0f, false);
    // Ticks show the time before the step is taken off: after 0.7 s of steps the bar shows 9.32 left.
    while (bar->curSecond > 9.3f + 0.001f) harness->Step(1);
    // The last tick showed 9.32 s, whose whole part plus one is 10.
    EXPECT_EQ(bar->txt->text(), "10");
    // Adding 0.02 undoes the step taken after the bar was set: 9.32 / 10 gives 0.932.
    EXPECT_NEAR(bar->bar->value(), (bar->curSecond + 0.02f) / 10.0f, 1e-4f);
    // Going from 10 to 9.3 in steps of 0.02 takes 35 ticks. The 0.001 margin in the loop keeps
    // float rounding from causing a 36th.
    EXPECT_EQ(ticks, 35);
    // Longer than the 9.3 s left, so the countdown is sure to finish.
    harness->StepSeconds(9.5);
    // The final tick still displays the time before its step, a fraction of a second, so the text
    // ends on 1 and not 0.
    EXPECT_EQ(bar->txt->text(), "1");
    EXPECT_TRUE(bar->isCountStopped());
    const int atEnd = ticks;
    harness->StepSeconds(0.5);
    // Once stopped, the bar must raise no further change events.
    EXPECT_EQ(ticks, atEnd);
}

}  // namespace
