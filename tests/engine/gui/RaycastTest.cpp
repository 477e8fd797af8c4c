// Which object is on top under a point: the order drawing uses, and the rules that let pointers through.

#include <gtest/gtest.h>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Mask.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/UiDriver.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

class Raycast : public ::testing::Test {
protected:
    Raycast() : ui(h) {}
    std::string TopAt(Vector2 p) {
        h.Step();
        GameObject* hit = ui.TopHitAt(p);
        return hit ? hit->name() : "";
    }
    std::vector<std::string> AllAt(Vector2 p) {
        h.Step();
        PointerEventData data(EventSystem::current());
        data.position = p;
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (auto& r : hits) names.push_back(r.gameObject->name());
        return names;
    }
    testing::Harness h;
    testing::UiDriver ui;
};

TEST_F(Raycast, LaterSiblingsAndHigherCanvasesAreOnTop) {
    Canvas* low = MakeCanvas("low", 0);
    Canvas* high = MakeCanvas("high", 10);
    MakeImage("back", low->transform(), {0, 0, 500, 500});
    MakeImage("front", low->transform(), {100, 100, 500, 500});
    Image* child = MakeImage("child", low->transform()->Find("back"), {50, 50, 100, 100});
    EXPECT_EQ(AllAt({120, 120}), (std::vector<std::string>{"front", "child", "back"}));
    MakeImage("over", high->transform(), {0, 0, 200, 200});
    EXPECT_EQ(TopAt({120, 120}), "over");
    // The higher canvas drawn earlier in the hierarchy still wins by sort order; equal orders go by hierarchy.
    high->SetSortingOrder(0);
    EXPECT_EQ(TopAt({120, 120}), "over");  // created later: on top
    high->SetSortingOrder(-1);
    EXPECT_EQ(TopAt({120, 120}), "front");
    // Sibling order changes move it.
    child->transform()->parent()->SetAsLastSibling();
    EXPECT_EQ(AllAt({120, 120})[0], "child");
    // A nested canvas with override sorting takes its own order.
    auto* nested = child->gameObject()->AddComponent<Canvas>();
    child->gameObject()->AddComponent<GraphicRaycaster>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(50);
    EXPECT_EQ(TopAt({120, 120}), "child");
    high->SetSortingOrder(60);
    EXPECT_EQ(TopAt({120, 120}), "over");
}

TEST_F(Raycast, TargetsGroupsMasksAndTransparentBlockers) {
    Canvas* canvas = MakeCanvas();
    MakeImage("back", canvas->transform(), {0, 0, 800, 800});
    Image* front = MakeImage("front", canvas->transform(), {0, 0, 400, 400});
    EXPECT_EQ(TopAt({100, 100}), "front");
    // A transparent image still blocks.
    front->SetColor(Color(1, 1, 1, 0));
    EXPECT_EQ(TopAt({100, 100}), "front");
    // Raycast target off lets the pointer through.
    front->SetRaycastTarget(false);
    EXPECT_EQ(TopAt({100, 100}), "back");
    front->SetRaycastTarget(true);
    // A group that does not block lets everything below it through; a child group can take blocking back.
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Image* inner = MakeImage("inner", front->transform(), {0, 0, 100, 100});
    EXPECT_EQ(TopAt({50, 50}), "back");
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopAt({50, 50}), "inner");
    // An alpha of 0 still blocks, as on the phone.
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0);
    EXPECT_EQ(TopAt({200, 200}), "front");
    // Disabled graphics and inactive objects are not hit.
    front->SetEnabled(false);
    EXPECT_EQ(TopAt({200, 200}), "back");
    front->SetEnabled(true);
    front->gameObject()->SetActive(false);
    EXPECT_EQ(TopAt({200, 200}), "back");
    EXPECT_EQ(TopAt({900, 900}), "");
}

TEST_F(Raycast, MasksHideWhatIsOutsideThem) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakeImage("back", canvas->transform(), {0, 0, 1000, 1000});
    for (bool rectMask : {true, false}) {
        Image* viewport = MakeImage(rectMask ? "rectMask" : "mask", canvas->transform(), {100, 100, 200, 200});
        if (rectMask)
            viewport->gameObject()->AddComponent<RectMask2D>();
        else
            viewport->gameObject()->AddComponent<Mask>();
        // Content larger than the viewport: hit inside the viewport, not outside it.
        MakeImage("content", viewport->transform(), {-100, -100, 600, 600});
        EXPECT_EQ(TopAt({150, 150}), "content");
        EXPECT_EQ(TopAt({350, 350}), "back");
        Destroy(viewport->gameObject());
        h.Step();
    }
    (void)back;
}

TEST_F(Raycast, AlphaHitTestAndTextTargets) {
    Canvas* canvas = MakeCanvas();
    auto texture = Texture::Create(2, 1);
    texture->SetPixel32(0, 0, {255, 255, 255, 0});
    texture->SetPixel32(1, 0, {255, 255, 255, 255});
    texture->Apply();
    MakeImage("back", canvas->transform(), {0, 0, 1000, 1000});
    Image* image = MakeImage("halves", canvas->transform(), {0, 0, 200, 100});
    image->SetSprite(Sprite::Create(texture));
    image->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_EQ(TopAt({50, 50}), "back");     // over the transparent half
    EXPECT_EQ(TopAt({150, 50}), "halves");  // over the opaque half
    // A text is a target over its whole rectangle, not only its glyphs.
    auto* rt = MakeRect("label", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {400, 100}, {300, 300});
    rt->gameObject()->AddComponent<Text>()->SetText("i");
    EXPECT_EQ(TopAt({690, 390}), "label");
}

}  // namespace
}  // namespace engine
