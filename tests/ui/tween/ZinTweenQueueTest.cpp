// The tween queue: phases in order with their events, 0 s jumps, loops (bounded when every phase is 0 s),
// the start value of each kind, and Stop.

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/UiHarnessFixture.h"
#include "ui/tween/ZinTweenQueue.h"

using engine::Vector3;

namespace {

class ZinTweenQueueTest : public UiHarnessFixture {
protected:
    // A queue on a new object driving its scale tween, recording its events as "p0 p1 end ...".
    ZinTweenQueue* MakeScaleQueue(std::vector<ZinTweenQueue::VectorPhase> phases) {
        engine::GameObject* go = MakeUi("subject");
        auto* tween = go->AddComponent<ZinTweenScale>();
        auto* queue = go->AddComponent<ZinTweenQueue>();
        queue->scale = tween;
        queue->vectors = std::move(phases);
        queue->OnPlayPhaseEnd.Add([this](int i) { events += "p" + std::to_string(i) + " "; });
        queue->OnPlayEnd.Add([this] { events += "end "; });
        return queue;
    }
    float ScaleX(ZinTweenQueue* q) const { return q->transform()->localScale().x; }

    std::string events;
};

TEST_F(ZinTweenQueueTest, JumpGrowSettle) {
    auto* q = MakeScaleQueue({{0.0f, Vector3(0, 0, 0)}, {0.3f, Vector3(1.2f, 1.2f, 1.2f)}, {0.1f, Vector3::one()}});
    q->Play();
    EXPECT_FLOAT_EQ(ScaleX(q), 0.0f);  // the 0 s phase jumps at once
    EXPECT_EQ(events, "p0 ");
    EXPECT_EQ(q->curIdx, 1);

    Step(9);  // 0.15 s: halfway to 1.2
    EXPECT_NEAR(ScaleX(q), 0.6f, 0.03f);
    Step(9);  // 0.3 s
    EXPECT_NEAR(ScaleX(q), 1.2f, 1e-4f);
    EXPECT_EQ(events, "p0 p1 ");
    Step(7);
    EXPECT_NEAR(ScaleX(q), 1.0f, 1e-4f);
    EXPECT_EQ(events, "p0 p1 p2 end ");
    Step(30);
    EXPECT_EQ(events, "p0 p1 p2 end ");
    EXPECT_FALSE(q->tw->isPlaying());
}

TEST_F(ZinTweenQueueTest, LoopRestartsAfterTheEnd) {
    auto* q = MakeScaleQueue({{0.0f, Vector3(0, 0, 0)}, {0.3f, Vector3(1.2f, 1.2f, 1.2f)}, {0.1f, Vector3::one()}});
    q->loop = true;
    q->Play();
    Step(24);  // one pass of 0.4 s, and the jump that starts the next
    EXPECT_EQ(events, "p0 p1 p2 end p0 ");
    EXPECT_FLOAT_EQ(ScaleX(q), 0.0f);
    Step(24 * 3);
    EXPECT_EQ(events, "p0 p1 p2 end p0 p1 p2 end p0 p1 p2 end p0 p1 p2 end p0 ");
}

TEST_F(ZinTweenQueueTest, LoopOfOnlyZeroPhasesRunsOncePerFrame) {
    auto* q = MakeScaleQueue({{0.0f, Vector3(2, 2, 2)}, {0.0f, Vector3(3, 3, 3)}});
    q->loop = true;
    int ends = 0;
    q->OnPlayEnd.Add([&] { ++ends; });
    q->Play();  // returns: the pass is bounded
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(ScaleX(q), 3.0f);
    Step(10);
    EXPECT_EQ(ends, 11);
    q->Stop();
    Step(5);
    EXPECT_EQ(ends, 11);
}

TEST_F(ZinTweenQueueTest, StopClearsTheTweensEndHandler) {
    auto* q = MakeScaleQueue({{0.2f, Vector3(2, 2, 2)}, {0.2f, Vector3(3, 3, 3)}});
    q->Play();
    Step(6);
    q->Stop();
    EXPECT_FALSE(q->tw->isPlaying());
    EXPECT_FALSE(static_cast<bool>(q->tw->OnEnd));
    const float held = ScaleX(q);
    q->tw->Continue();  // even a resumed tween no longer leads to the next phase
    Step(30);
    EXPECT_EQ(events, "");
    EXPECT_GT(ScaleX(q), held);
    EXPECT_FLOAT_EQ(ScaleX(q), 2.0f);
}

TEST_F(ZinTweenQueueTest, StartValuesByKind) {
    // Number: from curNumber; colour: from the colour reached; rotation: from the previous phase's target.
    engine::GameObject* go = MakeUi("subject");
    auto* number = go->AddComponent<ZinTweenNumber>();
    auto* nq = go->AddComponent<ZinTweenQueue>();
    nq->number = number;
    nq->floats = {{0.0f, 4.0f}, {0.5f, 10.0f}};
    nq->Play();
    EXPECT_FLOAT_EQ(number->curNumber, 4.0f);
    Step(15);
    EXPECT_NEAR(number->curNumber, 7.0f, 0.05f);

    engine::GameObject* tinted = MakeUi("tinted");
    auto* colour = tinted->AddComponent<ZinTweenColor>();
    auto* cq = tinted->AddComponent<ZinTweenQueue>();
    cq->color = colour;
    cq->colors = {{0.0f, engine::Color(1, 0, 0, 1)}, {0.5f, engine::Color(0, 0, 1, 1)}};
    cq->Play();
    Step(15);
    EXPECT_NEAR(colour->curColor.r, 0.5f, 0.02f);
    EXPECT_NEAR(colour->curColor.b, 0.5f, 0.02f);

    engine::GameObject* turned = MakeUi("turned");
    auto* rot = turned->AddComponent<ZinTweenRot>();
    auto* rq = turned->AddComponent<ZinTweenQueue>();
    rq->rot = rot;
    rq->vectors = {{0.0f, Vector3(0, 0, 30)}, {0.5f, Vector3(0, 0, 90)}};
    rq->Play();
    EXPECT_EQ(rot->from, Vector3(0, 0, 30));
    Step(15);
    EXPECT_NEAR(turned->transform()->localEulerAngles().z, 60.0f, 0.5f);
}

TEST_F(ZinTweenQueueTest, DrivenTweenIsTheFirstSetAndLosesItsAutoPlay) {
    engine::GameObject* go = MakeUi("subject");
    go->SetActive(false);
    auto* pos = go->AddComponent<ZinTweenPos>();
    auto* scale = go->AddComponent<ZinTweenScale>();
    scale->autoPlay = true;
    scale->from = Vector3(5, 5, 5);
    auto* q = go->AddComponent<ZinTweenQueue>();
    q->pos = pos;
    q->scale = scale;
    q->autoPlay = true;
    q->vectors = {{0.0f, Vector3(0.5f, 0.5f, 0.5f)}};
    go->SetActive(true);  // wakes: the queue drives the scale tween, whose own auto-play is off
    EXPECT_EQ(q->tw.Get(), scale);
    EXPECT_FALSE(scale->autoPlay);
    Step(1);  // the queue's own auto-play runs before the first frame
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.5f);
    EXPECT_EQ(q->curIdx, 1);

    // An empty list or past the end: nothing.
    q->vectors.clear();
    q->Play();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.5f);
}

}  // namespace
