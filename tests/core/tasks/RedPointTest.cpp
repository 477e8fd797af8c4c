#include <gtest/gtest.h>

#include "core/tasks/RedPointManager.h"
#include "core/tasks/ZinRedPointComponent.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/testing/LogCapture.h"
#include "tests/core/economy/EconomyFixture.h"

namespace {

class RedPointTest : public EconomyFixture {
protected:
    RedPointTest() {
        badges.Init();
        ListenBroader("OnRedPointChange");
    }
    RedPointManager& badges = RedPointManager::inst();
    // R = 100 with children A = 101 (itself the parent of 103) and B = 102.
    static constexpr int R = 100, A = 101, B = 102, A1 = 103;
};

TEST_F(RedPointTest, ParentsFollowTheirChildrenChildFirst) {
    struct Step {
        int type;
        bool show;
        std::vector<std::string> raised;
        bool rOn;
    };
    const Step steps[] = {
        {A1, true, {"OnRedPointChange 103=on", "OnRedPointChange 101=on", "OnRedPointChange 100=on"}, true},
        {B, true, {"OnRedPointChange 102=on", "OnRedPointChange 100=on"}, true},
        {A1, false, {"OnRedPointChange 103=off", "OnRedPointChange 101=off"}, true},  // B keeps R on
        {B, false, {"OnRedPointChange 102=off", "OnRedPointChange 100=off"}, false},
        {B, false, {"OnRedPointChange 102=off", "OnRedPointChange 100=off"}, false},
    };
    for (const auto& s : steps) {
        events.clear();
        badges.SetRedPoint(s.type, s.show);
        EXPECT_EQ(events, s.raised) << s.type << (s.show ? " on" : " off");
        EXPECT_EQ(badges.GetRedPointState(R), s.rOn) << s.type;
    }
}

TEST_F(RedPointTest, ParentsCannotBeSetFromOutside) {
    engine::testing::LogCapture log;
    badges.SetRedPoint(R, true);
    badges.SetRedPoint(A, true);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(badges.GetRedPointState(R));
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_TRUE(log.HasError("父节点红点不能直接设置"));
    EXPECT_TRUE(badges.isParentNode(R));
    EXPECT_FALSE(badges.isParentNode(B));
}

TEST_F(RedPointTest, BadgesOutsideTheTreeAndFilteredOnesStandAlone) {
    badges.SetRedPoint(777, true);
    EXPECT_TRUE(badges.GetRedPointState(777));
    EXPECT_EQ(events, std::vector<std::string>{"OnRedPointChange 777=on"});

    // Filtering A out of the tree: A1 no longer has a known parent chain through A, and R only has B.
    badges.Init({A});
    EXPECT_FALSE(badges.GetRedPointState(777));  // Init switches everything off
    EXPECT_TRUE(badges.isParentNode(A));  // A1's row still names A as its parent
    events.clear();
    badges.SetRedPoint(A1, true);
    EXPECT_EQ(events, (std::vector<std::string>{"OnRedPointChange 103=on", "OnRedPointChange 101=on"}));
    EXPECT_FALSE(badges.GetRedPointState(R));
}

TEST_F(RedPointTest, BadgesOfALayoutFollowTheTree) {
    badges.SetRedPoint(B, true);  // R is on before the layout exists
    engine::GameObject* layout = engine::Resources::LoadLayout("badges");
    ASSERT_NE(layout, nullptr);
    engine::GameObject* root = engine::Instantiate(layout);
    auto find = [&](std::string_view path) { return root->transform()->Find(path)->gameObject(); };
    engine::GameObject* aDot = find("btnA/dot");
    engine::GameObject* rDot1 = find("btnR/dot1");
    engine::GameObject* rDot2 = find("btnR/dot2");
    engine::GameObject* otherDot = find("btnOther/dot");
    EXPECT_FALSE(aDot->activeSelf());
    EXPECT_TRUE(rDot1->activeSelf());
    EXPECT_TRUE(rDot2->activeSelf());
    EXPECT_TRUE(find("btnR")->activeSelf());  // objs set: its own object is left alone
    EXPECT_FALSE(otherDot->activeSelf());

    badges.SetRedPoint(A1, true);
    EXPECT_TRUE(aDot->activeSelf());
    badges.SetRedPoint(B, false);
    EXPECT_TRUE(rDot1->activeSelf());  // A keeps R on
    badges.SetRedPoint(A1, false);
    EXPECT_FALSE(aDot->activeSelf());
    EXPECT_FALSE(rDot1->activeSelf());
    EXPECT_FALSE(rDot2->activeSelf());
    EXPECT_FALSE(otherDot->activeSelf());  // never its type

    // ResetState reads the stored state again after a new type was given.
    auto* other = otherDot->GetComponent<ZinRedPointComponent>();
    badges.SetRedPoint(777, true);
    other->type = 777;
    EXPECT_FALSE(otherDot->activeSelf());
    other->ResetState();
    EXPECT_TRUE(otherDot->activeSelf());

    // Destroyed badges stop listening.
    std::size_t before = EventBroader::inst().ListenerCount("OnRedPointChange");
    engine::Destroy(root);
    harness->Step();
    EXPECT_EQ(EventBroader::inst().ListenerCount("OnRedPointChange"), before - 3);
}

}  // namespace
