#include "tests/games/clawmachine/ClawSceneFixture.h"

#include "engine/testing/UiDriver.h"

namespace {

using claw_scene::ClawSceneFixture;

class ClawSceneTest : public ClawSceneFixture {};

TEST_F(ClawSceneTest, Look) {
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    Step(2);
    OpenBySlot();
    ASSERT_TRUE(Machine());
    harness->StepSeconds(0.1);
    Shot("claw_fresh.png");
    harness->StepSeconds(3.0);
    Shot("claw_settled.png");
    DollMgr::inst().AddDoll(1);
    DollMgr::inst().AddDoll(18);
    ASSERT_TRUE(Tap(std::string(claw_scene::kWindow) + "/top2/topPar/btnBg"));
    harness->StepSeconds(0.5);
    Shot("claw_collection.png");
    Back();
    harness->StepSeconds(0.5);
    ASSERT_TRUE(Tap(std::string(claw_scene::kWindow) + "/top2/topPar/btnHead"));
    harness->StepSeconds(0.5);
    Shot("claw_heads.png");
}

}  // namespace

namespace {
using claw_scene::ClawSceneFixture;
class ClawPlayTest : public ClawSceneFixture {};

TEST_F(ClawPlayTest, Play) {
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    Step(2);
    OpenBySlot();
    harness->StepSeconds(3.0);
    engine::testing::UiDriver ui(*harness);
    const std::string lever = std::string(claw_scene::kMachine) + "/panel/lever";
    auto c = ui.ScreenCenter(lever);
    ASSERT_TRUE(c);
    engine::GameObject* hit = ui.TopHitAt(*c);
    std::printf("hit %s canctrl %d\n", hit ? hit->transform()->GetPath().c_str() : "none", Machine()->CanCtrl());
    std::vector<engine::Vector2> pts{*c};
    for (int i = 1; i <= 6; ++i) pts.push_back(*c + engine::Vector2{15.0f * i, 0});
    for (int i = 0; i < 40; ++i) pts.push_back(*c + engine::Vector2{90.0f + (i % 2), 0});
    ui.DragThroughAt(pts, 1);
    Shot("claw_moving.png");
    std::printf("claw state %d x %f\n", (int)Claw()->state(), Claw()->model.x());
    ASSERT_TRUE(Tap(std::string(claw_scene::kMachine) + "/panel/btnDrop"));
    for (int i = 0; i < 400 && Claw()->state() != DollClampState::Up; ++i) Step();
    std::printf("claw state %d held %d\n", (int)Claw()->state(), (bool)Claw()->model.catchedEgg());
    harness->StepSeconds(0.6);
    Shot("claw_lifting.png");
    for (int i = 0; i < 400 && Claw()->state() != DollClampState::ShowReward; ++i) Step();
    harness->StepSeconds(0.8);
    Shot("claw_reward_egg.png");
    harness->StepSeconds(1.2);
    Shot("claw_reward_prize.png");
    for (int i = 0; i < 600 && Claw()->state() != DollClampState::Idle; ++i) Step();
    std::printf("claw state %d coins %d dolls %zu\n", (int)Claw()->state(), Coins(), DollMgr::inst().catchDolls.size());
}
}  // namespace
