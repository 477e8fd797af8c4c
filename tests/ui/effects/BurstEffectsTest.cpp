// Burst and transition effects on the virtual clock: fireworks order and stops, particle bursts and their
// late particles, clone bursts fading in their last sixth, petals, smoke, the striped wipe and the bomb.

#include <vector>

#include "EffectsFixture.h"
#include "engine/base/Mathf.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/testing/LogCapture.h"
#include "ui/effects/BombComponent.h"
#include "ui/effects/BoomEffect.h"
#include "ui/effects/FireFlowerEffOG.h"
#include "ui/effects/GiftFllowerEffect.h"
#include "ui/effects/LanchParticalOG.h"
#include "ui/effects/SimpleBownEffect.h"
#include "ui/effects/TransitionAnimation.h"
#include "ui/effects/YanwuEffect.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/tween/ZinTweenColor.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenRot.h"
#include "ui/tween/ZinTweenScale.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Counts its object's activations (a firework restarting its own animation).
struct Starts : engine::Component {
    ENGINE_COMPONENT(Starts)
public:
    int count = 0;
    // Counting enables rather than reading activeSelf catches a firework that is switched off and
    // on again within one frame, as happens when a child still showing is launched a second time.
    void OnEnable() override { ++count; }
};

class BurstEffectsTest : public EffectsFixture {};

TEST_F(BurstEffectsTest, FireworksStartOneChildEverySpaceInOrder) {
    GameObject* root = MakeUi("fireworks", nullptr, {800, 600});
    std::vector<Starts*> kids;
    for (const char* n : {"f0", "f1", "f2"}) {
        GameObject* k = MakeUi(n, root);
        kids.push_back(k->AddComponent<Starts>());
        k->SetActive(true);
    }
    auto* fire = root->AddComponent<FireFlowerEffOG>();
    root->SetActive(true);
    fire->Play();
    // Play hides every child first, so each later launch is a fresh activation that raises its
    // count.
    for (auto* k : kids) EXPECT_FALSE(k->gameObject()->activeSelf());
    std::vector<int> order;
    std::vector<int> seen;
    // The baseline is taken after Play, so the activations from the setup above are not mistaken
    // for launches.
    for (auto* k : kids) seen.push_back(k->count);
    // 360 frames hold four launches: frames 1, 92, 183 and 274. The fifth would fall on frame 365,
    // just past the loop.
    for (int f = 1; f <= 6 * 60; ++f) {
        Step();
        for (int i = 0; i < 3; ++i)
            if (kids[i]->count != seen[i]) {
                seen[i] = kids[i]->count;
                order.push_back(i);
                Vector3 p = kids[i]->transform()->localPosition();
                // The launch point stays inside the 800 x 600 root, measured from its centre: at
                // most 400 across and 300 up or down.
                EXPECT_LE(std::fabs(p.x), 400.0f);
                EXPECT_LE(std::fabs(p.y), 300.0f);
                if (order.size() == 1) {  // the first on the frame after Play
                    EXPECT_EQ(f, 1);
                }
            }
    }
    // One every 1.5 s (91 frames: a frame-summed 1.5 s): at 0, 1.5, 3, 4.5 s.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));

    fire->Stop(false);
    // 200 frames span more than two launch spaces, so a launcher still running would show up in
    // the counts. Child 1 is the one to watch below, because it follows child 0 in the order.
    Step(200);
    for (auto* k : kids) EXPECT_TRUE(k->gameObject()->activeSelf());  // running ones finish by themselves
    EXPECT_EQ(kids[1]->count, seen[1]);
    fire->Play();
    // Two frames are enough for the first launch, so Stop(true) has a visible child to hide,
    // unlike Stop(false) above, which leaves the children showing.
    Step(2);
    fire->Stop(true);
    for (auto* k : kids) EXPECT_FALSE(k->gameObject()->activeSelf());
}

TEST_F(BurstEffectsTest, FireworksWithoutChildrenDoNothing) {
    engine::testing::LogCapture log;
    GameObject* root = MakeUi("fireworks");
    auto* fire = root->AddComponent<FireFlowerEffOG>();
    root->SetActive(true);
    fire->Play();
    // The second call checks that the warning is not repeated: two plays, one entry in the log.
    fire->Play();
    Step(120);
    EXPECT_FALSE(fire->isPlaying);
    EXPECT_EQ(log.warnings().size(), 1u);
}

// Builds a burst in the state the tests start from. The root stays inactive while particles and
// settings are put in, and the activation at the end makes the component build its list and hide
// the root again. Settings the build depends on must therefore be set before that last SetActive.
GameObject* MakeParticleBurst(EffectsFixture& fx, int layoutParticles, float lanchTime, LanchParticalOG** out) {
    GameObject* root = engine::GameObject::Create("burst");
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    auto* burst = root->AddComponent<LanchParticalOG>();
    for (int i = 0; i < layoutParticles; ++i) {
        GameObject* p = engine::GameObject::Create("p", root->transform());
        p->AddComponent<engine::RectTransform>();
        p->AddComponent<engine::Image>();
        burst->effs.emplace_back(p);
    }
    burst->lanchTime = lanchTime;
    burst->isRandomColor = true;
    burst->isScaleChange = true;
    root->SetActive(true);
    *out = burst;
    return root;
}

TEST_F(BurstEffectsTest, ParticleBurstLaunchesByDelayAndTheLateOneNeverShows) {
    LanchParticalOG* burst = nullptr;
    GameObject* root = MakeParticleBurst(*this, 2, 0.1f, &burst);
    // Two layout particles are enough for a full list of 30; the list does not keep the size of
    // effs.
    ASSERT_EQ(burst->tfs.size(), 30u);
    EXPECT_FALSE(root->activeSelf());  // hidden once built
    int ends = 0;
    burst->OnPlayEnd = [&] { ++ends; };
    burst->RePlayEff({500, 800, 0});
    EXPECT_TRUE(root->activeSelf());
    // Thrown up within 30 degrees of vertical at 10 units a frame.
    for (const auto& s : burst->tfs) {
        // x and y are the speed per frame and rot is the angle from vertical in degrees. At rot 30
        // the upward part is 10 * cos 30 = 8.66 and the sideways part 5, which together are 10
        // again.
        EXPECT_NEAR(std::hypot(s.x, s.y), 10.0f, 1e-3f);
        EXPECT_LE(std::fabs(s.rot), 30.0f);
        EXPECT_NEAR(s.y, 10.0f * std::cos(s.rot * engine::Mathf::Deg2Rad), 1e-3f);
    }
    std::vector<bool> everShown(30, false);
    // The burst deactivates its own root when it ends, and that is what finishes this loop.
    while (root->activeSelf()) {
        Step();
        // Looked at after every frame, because a particle's state at the end does not tell whether
        // it was shown earlier.
        for (int i = 0; i < 30; ++i)
            if (burst->tfs[i].tf->gameObject()->activeSelf()) everShown[i] = true;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(burst->curTime, 2.0f, 1.5f / 60);
    // Particle i leaves at 0.1 i s; the burst ends at 2 s, so the later ones (the last at 2.9 s) never show.
    for (int i = 0; i < 30; ++i)
        if (i != 20) {
            // Particle 20 is left out because its delay, 20 * 0.1 = 2.0 s, falls on the very end
            // of the burst, where float rounding decides whether it still gets out.
            EXPECT_EQ(everShown[i], i < 20) << i;
        }
    // Gravity took 9.8 units a frame off each second.
    EXPECT_NEAR(burst->tfs[0].y, 10.0f * std::cos(burst->tfs[0].rot * engine::Mathf::Deg2Rad) - 9.8f * 2.0f, 0.2f);

    // Played again with the current values: the particles start from where the last burst left them;
    // RePlayEff puts them back near the centre.
    Vector3 left = burst->tfs[0].tf->localPosition();
    // Being more than 40 units out makes the next checks meaningful: a particle left near the
    // centre would look the same whether or not it had been put back.
    EXPECT_GT(std::hypot(left.x, left.y), 40.0f);
    burst->PlayEff(Vector3{500, 800, 0});
    EXPECT_TRUE(Near(burst->tfs[0].tf->localPosition(), left));
    burst->RePlayEff({500, 800, 0});
    EXPECT_LE(std::fabs(burst->tfs[0].tf->localPosition().y), 30.0f);
}

TEST_F(BurstEffectsTest, ParticleBurstWithoutLayoutParticlesStillEnds) {
    engine::testing::LogCapture log;
    LanchParticalOG* burst = nullptr;
    GameObject* root = MakeParticleBurst(*this, 0, 0.0f, &burst);
    EXPECT_TRUE(burst->tfs.empty());
    EXPECT_EQ(log.warnings().size(), 1u);
    int ends = 0;
    burst->OnPlayEnd = [&] { ++ends; };
    // With no particles and a launch delay of 0 the end can only come from the burst's own 2 s
    // clock, so OnPlayEnd and the hiding must not depend on a particle finishing.
    burst->PlayEff();
    StepSeconds(2.1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(BurstEffectsTest, CloneBurstIsOpaqueUntilFiveSixthsAndGoneAtTheEnd) {
    GameObject* root = MakeUi("bown");
    GameObject* tpl = MakeUi("spark", root, {20, 20});
    tpl->AddComponent<engine::Image>();
    tpl->SetActive(true);
    auto* bown = root->AddComponent<SimpleBownEffect>();
    bown->eff = tpl;
    bown->effCount = 5;
    bown->bownTime = 0.6f;
    root->SetActive(true);
    // Like the particle burst, the effect builds its clones on activation and then hides its root
    // until it is played.
    EXPECT_FALSE(root->activeSelf());
    ASSERT_EQ(bown->effs.size(), 18u);  // three tweens for the template and each of five clones
    int ends = 0;
    bown->OnPlayEnd = [&] { ++ends; };
    bown->PlayEff({100, 100, 0});
    auto images = root->GetComponentsInChildren<engine::Image>();
    ASSERT_EQ(images.size(), 6u);
    // The fade starts at five sixths of 0.6 s, which is 0.5 s or frame 30, so frame 29 is the last
    // one surely before it.
    Step(29);  // 0.48 s: four fifths
    for (auto* img : images) EXPECT_GE(img->color().a, 1.0f);
    // 37 frames are 0.617 s, just past the burst time of 0.6 s, so the fade and the end callback
    // are both due.
    Step(8);
    for (auto* img : images) EXPECT_NEAR(img->color().a, 0.0f, 1e-4f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(root->activeSelf());  // stays until Hide
    // Each clone flew along its own up direction.
    for (auto* img : images) {
        if (img->gameObject() == tpl) continue;
        engine::Transform* tf = img->transform();
        // Turning (0, 1, 0) by the clone's rotation gives the way its top points. The dot product
        // with the flight vector, divided by that vector's length, is the cosine between them, and
        // 1 means the same direction.
        Vector3 up = tf->localRotation() * Vector3{0, 1, 0};
        auto* pos = img->GetComponent<ZinTweenPos>();
        Vector3 dir = pos->to;
        float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        EXPECT_GE(len, 100.0f - 1e-3f);
        EXPECT_NEAR((dir.x * up.x + dir.y * up.y) / len, 1.0f, 1e-4f);
    }
    bown->Hide();
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(BurstEffectsTest, PetalsComeEveryInstanceSpaceAndStopAfterTheirDuration) {
    GameObject* zone = MakeUi("zone", nullptr, {600, 400});
    GameObject* src = MakeUi("petal", zone, {30, 30});
    src->AddComponent<engine::Image>();
    auto* petals = zone->AddComponent<GiftFllowerEffect>();
    petals->src = src;
    petals->units = {{nullptr, {Color::red(), Color::yellow()}}};
    petals->duration = 3.0f;
    zone->SetActive(true);
    petals->Play();
    ASSERT_TRUE(petals->pool);
    // Counted before any Step, so the first petal has to come from Play itself and not from the
    // first update.
    EXPECT_EQ(petals->pool->usedCount(), 1u);  // the first petal at once
    // The newest petal is the last child of the zone. It starts on the top edge, y = 400 / 2 =
    // 200, and at least 25 units in from either side, as half the width is 300.
    engine::Transform* first = zone->transform()->GetChild(zone->transform()->childCount() - 1);
    EXPECT_NEAR(first->localPosition().y, 200.0f, 1e-3f);
    EXPECT_LE(std::fabs(first->localPosition().x), 275.0f);
    StepSeconds(1.0);
    EXPECT_EQ(petals->pool->usedCount(), 3u);  // at 0, 0.35, 0.7 s (a petal falls for 2 s)
    // Now at 3.5 s: no more petals are started, but those from the last 2 s before the stop are
    // still falling, so the pool is not empty yet.
    StepSeconds(2.5);
    std::size_t atEnd = petals->pool->usedCount();
    // Now at 6 s. A petal started at the latest moment, 3 s, lands by 5 s, so all of them are back
    // in the pool.
    StepSeconds(2.5);
    EXPECT_LT(petals->pool->usedCount(), atEnd);
    EXPECT_EQ(petals->pool->usedCount(), 0u);  // no new petals after 3 s; the falling ones landed
    // Running out of duration ends the supply of petals but does not clear isPlaying.
    EXPECT_TRUE(petals->isPlaying);

    // A new play takes back the petals of the last one.
    petals->duration = 0;
    // A duration of 0 does not end the play at once: petals still come at 0 and 0.35 s, which
    // makes the two counted at 0.5 s.
    petals->Play();
    StepSeconds(0.5);
    std::size_t before = petals->pool->usedCount();
    EXPECT_EQ(before, 2u);
    // Both petals in the air return to the pool before the new first one is taken, so the count is
    // 1 and not 3.
    petals->Play();
    EXPECT_EQ(petals->pool->usedCount(), 1u);
}

TEST_F(BurstEffectsTest, PetalsWithoutUnitsOrSpeedDoNotPlay) {
    engine::testing::LogCapture log;
    GameObject* zone = MakeUi("zone", nullptr, {600, 400});
    GameObject* src = MakeUi("petal", zone, {30, 30});
    src->AddComponent<engine::Image>();
    auto* petals = zone->AddComponent<GiftFllowerEffect>();
    petals->src = src;
    zone->SetActive(true);
    petals->Play();
    EXPECT_FALSE(petals->isPlaying);
    petals->units = {{nullptr, {Color::red()}}};
    // The units are valid now, so only the zero speed can be what refuses this play.
    petals->speed = 0;
    petals->Play();
    EXPECT_FALSE(petals->isPlaying);
    EXPECT_EQ(log.warnings().size(), 1u);  // logged once
}

// The 3.3 s are 2 s of new puffs plus the life of the last one, 0.3 s growing and 1 s shrinking.
// The root may hide only after that last puff is done.
TEST_F(BurstEffectsTest, SmokePuffsForTwoSecondsAndHidesAtThreePointThree) {
    GameObject* root = MakeUi("smoke", nullptr, {200, 100});
    GameObject* src = MakeUi("puff", root, {40, 40});
    src->AddComponent<engine::Image>();
    auto* smoke = root->AddComponent<YanwuEffect>();
    smoke->src = src;
    root->SetActive(true);
    EXPECT_FLOAT_EQ(smoke->wH, 100.0f);
    smoke->Play();
    EXPECT_EQ(smoke->pool->usedCount(), 1u);
    Step(6);  // 0.1 s in whole frames
    EXPECT_EQ(smoke->pool->usedCount(), 2u);
    // One second in, puffs have come at 0, 0.1 and so on up to 1.0 s, which is 11. None has gone
    // back yet, since a puff lives 1.3 s.
    Step(54);
    EXPECT_EQ(smoke->pool->usedCount(), 11u);
    // A puff grows for 0.3 s, then shrinks and fades for 1 s, turning 130 degrees clockwise.
    GameObject* puff = smoke->pool->usedCount() ? root->transform()->GetChild(1)->gameObject() : nullptr;
    ASSERT_NE(puff, nullptr);
    auto* turn = puff->GetComponent<ZinTweenRot>();
    EXPECT_NEAR(turn->to.z, -130.0f, 1e-3f);
    // Puffs share the root with their source, so the source and the inactive children are skipped.
    // The rest must lie within half of the 200 x 100 root.
    for (const auto& child : root->children())
        if (child->activeSelf() && child.get() != src) {
            Vector3 p = child->transform()->localPosition();
            EXPECT_LE(std::fabs(p.x), 100.0f);
            EXPECT_LE(std::fabs(p.y), 50.0f);
        }
    // Starts at 60 for the 6 + 54 frames already stepped, so that frames / 60 is the time since
    // Play. The limit of 400 ends the loop if the root stays active.
    int frames = 60;
    while (root->activeSelf() && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 3.3, 1.5 / 60);
    EXPECT_FALSE(smoke->isPlay);
}

TEST_F(BurstEffectsTest, WipeCoversAtHalfASecondAndUncoversAtOne) {
    struct Case {
        float height;
        int unit;
        // The expected count is height / unit rounded up, plus one: 1920 / 500 = 3.84 gives 4 + 1
        // = 5, 1000 / 500 gives 2 + 1 = 3, and 400 / 500 gives 1 + 1 = 2. A unit of 0 must not be
        // divided by and yields 5 here.
        int bars;
    };
    for (Case c : {Case{1920, 500, 5}, Case{1000, 500, 3}, Case{1920, 0, 5}, Case{400, 500, 2}}) {
        SCOPED_TRACE(testing::Message() << c.height << " / " << c.unit);
        Restart({});
        GameObject* root = MakeUi("wipe", nullptr, {1080, c.height});
        // The layout has a single bar; Show makes the others from it, so the child count is
        // checked only after Show.
        GameObject* bar = MakeUi("bar", root);
        bar->AddComponent<engine::Image>();
        auto* wipe = root->AddComponent<TransitionAnimation>();
        wipe->unitHeigh = c.unit;
        root->SetActive(true);
        std::vector<std::pair<char, int>> calls;
        // Declared outside the loop because the callbacks capture it by reference and note the
        // frame they ran on. OnStart runs inside Show, while it is still 0.
        int frame = 0;
        wipe->Show([&] { calls.emplace_back('s', frame); }, [&] { calls.emplace_back('m', frame); },
                   [&] { calls.emplace_back('e', frame); });
        ASSERT_EQ(root->transform()->childCount(), c.bars);
        auto* rect0 = static_cast<engine::RectTransform*>(root->transform()->GetChild(0));
        // The bars share the real height evenly and do not keep the unit: 1920 over 5 bars is 384
        // each.
        EXPECT_NEAR(rect0->rect().height, c.height / c.bars, 1e-3f);
        EXPECT_NEAR(rect0->localPosition().x, 1080.0f, 1e-3f);  // even bars come from the right
        EXPECT_NEAR(root->transform()->GetChild(1)->localPosition().x, -1080.0f, 1e-3f);
        // Bar 0 is the lowest: for 1920 and 5 bars its centre is 192 - 960 = -768, half a bar
        // above the bottom edge.
        EXPECT_NEAR(rect0->localPosition().y, c.height / c.bars * 0.5f - c.height / 2, 1e-3f);
        for (frame = 1; frame <= 90; ++frame) {
            Step();
            // Reading the last call is valid from the first frame on, since Show has already
            // recorded the start.
            if (frame == calls.back().second && calls.back().first == 'm') {  // covered when OnMiddle comes
                for (int i = 0; i < c.bars; ++i)
                    EXPECT_NEAR(root->transform()->GetChild(i)->localPosition().x, 0.0f, 1e-3f) << i;
            }
        }
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0], std::make_pair('s', 0));
        EXPECT_NEAR(calls[1].second, 30, 1);
        EXPECT_NEAR(calls[2].second, 60, 2);
        EXPECT_FALSE(root->activeSelf());
    }
}

TEST_F(BurstEffectsTest, WipeWithoutBarsCompletesAtOnce) {
    engine::testing::LogCapture log;
    GameObject* root = MakeUi("wipe", nullptr, {1080, 1920});
    auto* wipe = root->AddComponent<TransitionAnimation>();
    root->SetActive(true);
    std::string calls;
    // All three callbacks run inside Show, with no Step between. A caller waiting on the middle or
    // the end, such as one swapping screens, still goes on, and the second Show does the same
    // without logging again.
    for (int i = 0; i < 2; ++i) wipe->Show([&] { calls += 's'; }, [&] { calls += 'm'; }, [&] { calls += 'e'; });
    EXPECT_EQ(calls, "smesme");
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(wipe->isBad);
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasError("过渡没有子对象？？"));
}

struct BombRig {
    BombComponent* bomb = nullptr;
    BoomEffect* boom = nullptr;
};

// Builds a bomb with its tweens and, if asked, an explosion. withFade counts only together with
// withExplosion; otherwise boom or its twAlpha stays unset, which are the cases the last test goes
// through.
BombRig MakeBomb(bool withExplosion, bool withFade) {
    BombRig rig;
    GameObject* stage = engine::GameObject::Create("stage");
    stage->AddComponent<engine::RectTransform>();
    if (withExplosion) {
        GameObject* boomGo = engine::GameObject::Create("boom", stage->transform());
        boomGo->SetActive(false);
        boomGo->AddComponent<engine::RectTransform>();
        boomGo->AddComponent<engine::Image>();
        rig.boom = boomGo->AddComponent<BoomEffect>();
        if (withFade) {
            auto* fade = boomGo->AddComponent<ZinTweenAlpha>();
            fade->from = 1;
            fade->to = 0;
            fade->duration = 0.4f;
            fade->autoPlayEnabled = true;
            rig.boom->twAlpha = fade;
        }
    }
    // The bomb is a sibling of the explosion and not its parent, so hiding the bomb on arrival
    // leaves the explosion visible.
    GameObject* bombGo = engine::GameObject::Create("bomb", stage->transform());
    bombGo->SetActive(false);
    bombGo->AddComponent<engine::RectTransform>();
    bombGo->AddComponent<engine::Image>();
    auto* scale = bombGo->AddComponent<ZinTweenScale>();
    scale->from = {1, 1, 1};
    scale->to = {1.5f, 1.5f, 1};
    scale->duration = 0.3f;
    auto* color = bombGo->AddComponent<ZinTweenColor>();
    color->from = Color::white();
    color->to = Color::red();
    color->duration = 0.3f;
    auto* pos = bombGo->AddComponent<ZinTweenPos>();
    pos->duration = 0.5f;
    auto* rot = bombGo->AddComponent<ZinTweenRot>();
    rot->to = {0, 0, 360};
    rot->duration = 0.5f;
    rig.bomb = bombGo->AddComponent<BombComponent>();
    rig.bomb->twScale = scale;
    rig.bomb->twColor = color;
    rig.bomb->twPos = pos;
    rig.bomb->twRot = rot;
    rig.bomb->bombEff = rig.boom;
    // Activated last, once every tween and the explosion are wired to the component.
    bombGo->SetActive(true);
    return rig;
}

TEST_F(BurstEffectsTest, BombFliesThenExplodesAtTheTarget) {
    BombRig rig = MakeBomb(true, true);
    std::string order;
    int frame = 0, arrived = -1, ended = -1;
    rig.bomb->OnTweenToPos = [&] {
        order += 'a';
        arrived = frame;
    };
    rig.bomb->OnSelfBombStart = [&] { order += 's'; };
    rig.bomb->OnBombEnd = [&] {
        order += 'e';
        ended = frame;
    };
    rig.bomb->Show({100, 100, 0});
    EXPECT_TRUE(rig.bomb->gameObject()->activeSelf());
    EXPECT_FALSE(rig.boom->gameObject()->activeSelf());
    rig.bomb->Move({400, 700, 0});
    for (frame = 1; frame <= 90; ++frame) {
        Step();
        // Checked on the arrival frame itself: the swap from bomb to explosion must leave no frame
        // with both or neither showing.
        if (frame == arrived) {
            EXPECT_FALSE(rig.bomb->gameObject()->activeSelf());
            EXPECT_TRUE(rig.boom->gameObject()->activeSelf());
            EXPECT_TRUE(Near(rig.boom->transform()->position(), {400, 700, 0}));
        }
    }
    // There is no 's' here: a bomb that flies to its target reports the arrival, and only SelfBoom
    // reports a self-explosion.
    EXPECT_EQ(order, "ae");
    EXPECT_NEAR(arrived, 30, 1);
    // The end waits for the explosion's fade, 0.4 s or 24 frames, after a flight of 0.5 s or 30
    // frames.
    EXPECT_NEAR(ended - arrived, 24, 2);
    EXPECT_FALSE(rig.boom->gameObject()->activeSelf());

    // Shown again and self-destructed: explodes where it stands at the end of its colour tween.
    order.clear();
    rig.bomb->Show({50, 60, 0});
    EXPECT_TRUE(Near(rig.bomb->transform()->localScale(), {1, 1, 1}));
    rig.bomb->SelfBoom();
    // Past the 0.3 s colour tween but well short of 0.7 s, when the 0.4 s fade is over, so the
    // explosion has started and not ended.
    StepSeconds(0.35);
    EXPECT_EQ(order, "s");
    EXPECT_TRUE(Near(rig.boom->transform()->position(), {50, 60, 0}));
    StepSeconds(0.5);
    EXPECT_EQ(order, "se");
}

TEST_F(BurstEffectsTest, BombWithoutExplosionOrFadeStillEnds) {
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant == 0 ? "no explosion" : "explosion without a fade");
        Restart({});
        BombRig rig = MakeBomb(variant == 1, false);
        int ends = 0;
        rig.bomb->OnBombEnd = [&] { ++ends; };
        rig.bomb->Show({0, 0, 0});
        rig.bomb->SelfBoom();
        // Without a fade there is nothing to wait for, so the end comes right after the 0.3 s
        // colour tween and must be reported exactly once in both variants.
        StepSeconds(0.35);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(rig.bomb->gameObject()->activeSelf());
    }
    // A move without its tween arrives at once.
    BombRig rig = MakeBomb(false, false);
    rig.bomb->twPos = nullptr;
    int arrivals = 0, ends = 0;
    rig.bomb->OnTweenToPos = [&] { ++arrivals; };
    rig.bomb->OnBombEnd = [&] { ++ends; };
    rig.bomb->Show({0, 0, 0});
    rig.bomb->Move({10, 10, 0});
    // No Step has run since Move, so the arrival and, with no explosion to show, the end were both
    // reported before Move returned.
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
