// The recycling list scrolled through 10,000 rows.
// Goals (measured in a release build: 26 us per frame, 13 objects for 11 visible rows):
//   BM_RecyclingListScroll  the list's work per frame while it scrolls (recycling, new row texts, the layout pass)
//                           < 1 ms, with at most the visible rows + 2 item objects alive at every frame
//                           ("max_items" <= "visible_plus_2"; a frame over it fails the run)
//   BM_RecyclingListFrame   the same scroll as whole headless frames, drawing included (for reference: the
//                           software renderer's fill dominates it)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/entry/SingletonRegistry.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "engine/testing/Harness.h"
#include "ui/lists/ZinListViewPlus.h"

namespace {

constexpr int kRows = 10000;
constexpr float kView = 1100.0f;
constexpr float kRow = 100.0f;
// About 20,000 units a second at 60 frames: a brisk fling.
constexpr float kStep = 333.0f;

// Puts both anchors and the pivot on the parent's top-left corner. With the anchors together, the
// size delta is the rect's real size, and a position counts from that corner.
void TopLeft(engine::RectTransform* rt, engine::Vector2 size) {
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(size);
}

// Holds the list under test and the state of its scroll. The harness is owned here; the raw
// pointers refer to objects in its scene and must not be used once it is gone.
struct Scene {
    std::unique_ptr<engine::testing::Harness> harness;
    ZinListViewPlus* list = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    float y = 0.0f;
    float direction = 1.0f;

    Scene() {
        // Singletons left by an earlier benchmark must be dropped before the harness and the list
        // start using them.
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>();
        engine::GameObject* canvas = engine::GameObject::Create("canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = engine::GameObject::Create("list", canvas->transform());
        // The root stays inactive while its parts are put together, so the list and scroll rect
        // are first switched on with their content, template and settings in place.
        root->SetActive(false);
        auto* rt = root->AddComponent<engine::RectTransform>();
        TopLeft(rt, {560, kView});
        root->AddComponent<engine::RectMask2D>();
        scroll = root->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        // Move places the content itself, so the scroll rect must not pull it back at the ends.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        engine::GameObject* c = engine::GameObject::Create("content", root->transform());
        content = c->AddComponent<engine::RectTransform>();
        TopLeft(content, {560, 0});
        auto* group = c->AddComponent<engine::VerticalLayoutGroup>();
        // The group leaves heights alone, so rows keep the 100 units of the template and the
        // distance computed in Move holds.
        group->SetChildControlHeight(false);
        group->SetChildForceExpandHeight(false);
        scroll->content = content;
        // The row template is a child of the root, not of the content, so Items does not count it.
        engine::GameObject* row = engine::GameObject::Create("row", root->transform());
        TopLeft(row->AddComponent<engine::RectTransform>(), {560, kRow});
        row->AddComponent<engine::Image>()->SetColor(engine::Color(0.9f, 0.95f, 1.0f, 1.0f));
        row->AddComponent<ZinListItem>();
        engine::GameObject* label = engine::GameObject::Create("label", row->transform());
        auto* lrt = label->AddComponent<engine::RectTransform>();
        // Anchors on opposite corners with a zero size delta make the label exactly as large as
        // its row.
        lrt->SetAnchorMin({0, 0});
        lrt->SetAnchorMax({1, 1});
        lrt->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<engine::Text>();
        text->SetFontSize(40);
        list = root->AddComponent<ZinListViewPlus>();
        list->isAutoGetItemSpace = true;
        root->SetActive(true);
        // Writes a row's number into its label, so row 42 reads "#42". The cast throws unless the
        // data is an int, which is what SetData is given below. Building the string is part of the
        // measured cost.
        list->OnItemSetData = [](ZinListItem* item, const std::any& d) {
            item->GetComponentInChildren<engine::Text>()->SetText("#" + std::to_string(std::any_cast<int>(d)));
        };
        std::vector<int> rows(kRows);
        for (int i = 0; i < kRows; ++i) rows[static_cast<std::size_t>(i)] = i;
        list->SetData(rows);
        // Two whole frames run here so that the list's first setup stays out of the timed loops.
        harness->Step(2);
    }
    // The harness is released by hand because members are destroyed only after this body, which
    // would leave the scene alive past the registry reset.
    ~Scene() {
        harness.reset();
        SingletonRegistry::ResetForTests();
    }

    // One frame's movement, back and forth between the ends.
    void Move() {
        // The offset at which the last row touches the bottom of the view: 100 * 10,000 - 1,100 =
        // 998,900.
        const float end = kRow * kRows - kView;
        y += direction * kStep;
        // Stops at the end and turns round. From zero, the 3,000th call would reach 999,000, so it
        // is cut to 998,900 and the next call moves back by 333.
        if (y >= end) y = end, direction = -1.0f;
        if (y <= 0.0f) y = 0.0f, direction = 1.0f;
        content->SetLocalPosition({0, y, 0});
        // The velocity is per second, 333 * 60 = 19,980, and already has the new sign after a
        // turn.
        scroll->SetVelocity({0, direction * kStep * 60.0f});
    }
    // Live item objects: the content's active children but the spacer.
    int Items() const {
        int n = 0;
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* go = content->GetChild(i)->gameObject();
            if (go->activeSelf() && go != list->nullObj->gameObject()) ++n;
        }
        return n;
    }
};

// 1,100 / 100 gives 11 visible rows, so the limit is 13. The cast drops a partly visible row: a
// view of 1,150 would still count 11.
int VisiblePlus2() { return static_cast<int>(kView / kRow) + 2; }

void BM_RecyclingListScroll(benchmark::State& state) {
    Scene scene;
    int maxItems = 0;
    double rowsPassed = 0;
    for (auto _ : state) {
        scene.Move();
        // The order matters: the list reacts to the new position, the layout pass settles what it
        // changed, and only then are the items counted.
        scene.list->Update();
        engine::LayoutRebuilder::UpdateLayouts();
        const int items = scene.Items();
        if (items > maxItems) maxItems = items;
        rowsPassed += kStep / kRow;
    }
    // The peak over the run is tested once, after the loop, so a single frame above 13 is enough
    // to fail it.
    if (maxItems > VisiblePlus2()) state.SkipWithError("more item objects than the visible rows + 2");
    state.counters["max_items"] = maxItems;
    state.counters["visible_plus_2"] = VisiblePlus2();
    state.counters["rows"] = rowsPassed;
}
// 1,000,000 / 333 is cut to 3,003, plus one makes 3,004 frames. The end is reached at frame 3,000
// and the last four move back.
BENCHMARK(BM_RecyclingListScroll)->Unit(benchmark::kMicrosecond)->Iterations(static_cast<int>(kRows * kRow / kStep) + 1);  // one pass through every row

void BM_RecyclingListFrame(benchmark::State& state) {
    Scene scene;
    int maxItems = 0;
    for (auto _ : state) {
        scene.Move();
        scene.harness->Step(1);
        const int items = scene.Items();
        if (items > maxItems) maxItems = items;
    }
    if (maxItems > VisiblePlus2()) state.SkipWithError("more item objects than the visible rows + 2");
    state.counters["max_items"] = maxItems;
}
// 300 steps of 333 cover 99,900 units, about the first 999 rows, so this run never turns round.
BENCHMARK(BM_RecyclingListFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
