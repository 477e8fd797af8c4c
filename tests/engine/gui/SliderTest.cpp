// Sliders: the value from a press or a drag by direction, whole numbers, the fill and the handle.

#include <gtest/gtest.h>

#include "engine/gui/Slider.h"
#include "engine/input/Input.h"
#include "engine/testing/UiDriver.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

// A 400 x 40 track centred on the screen (x 340..740, y 940..980) with a fill and a 40 x 40 handle.
struct SliderScene {
    SliderScene() {
        auto* root = MakeCanvas()->GetComponent<RectTransform>();
        track = MakeImage("slider", root, {340, 940, 400, 40}, Color(0.8f, 0.8f, 0.8f, 1))->rectTransform();
        slider = track->gameObject()->AddComponent<Slider>();
        auto* fillArea = MakeRect("fillArea", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        fill = MakeRect("fill", fillArea, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        fillImage = fill->gameObject()->AddComponent<Image>();
        fillImage->SetColor(Color(0.2f, 0.6f, 1, 1));
        auto* handleArea = MakeRect("handleArea", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        handle = MakeRect("handle", handleArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {40, 0});
        handle->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 1));
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.Add([this](float v) { values.push_back(v); });
    }
    // The screen point at a fraction of the track, on its middle line.
    static Vector2 At(float fx, float fy = 0.5f) { return {340 + 400 * fx, 940 + 40 * fy}; }

    RectTransform* track = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    Image* fillImage = nullptr;
    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST(Slider, ValueFromPressAndDragByDirection) {
    struct Case {
        const char* what;
        Slider::Direction direction;
        float min, max;
        bool whole;
        float pressAt, dragTo;  // fractions of the track from its left (or bottom)
        float pressed, dragged;
    };
    using D = Slider::Direction;
    const Case cases[] = {
        {"left to right", D::LeftToRight, 0, 1, false, 0.25f, 0.8f, 0.25f, 0.8f},
        {"right to left", D::RightToLeft, 0, 1, false, 0.25f, 0.8f, 0.75f, 0.2f},
        {"a range", D::LeftToRight, 10, 30, false, 0.5f, 1.2f, 20, 30},
        {"whole numbers", D::LeftToRight, 0, 10, true, 0.27f, 0.61f, 3, 6},
        {"past the start", D::LeftToRight, 0, 1, false, 0.1f, -0.5f, 0.1f, 0},
    };
    for (const auto& c : cases) {
        testing::Harness h;
        testing::UiDriver ui(h);
        SliderScene s;
        s.slider->SetDirection(c.direction);
        s.slider->SetMinValue(c.min);
        s.slider->SetMaxValue(c.max);
        s.slider->SetWholeNumbers(c.whole);
        s.slider->SetValueWithoutNotify(c.min);
        s.handle->gameObject()->SetActive(false);  // presses land on the track, not the handle
        h.Step();
        s.values.clear();
        Input::PushMouse(Input::PointerAction::Move, SliderScene::At(c.pressAt));
        h.Step();
        Input::PushMouse(Input::PointerAction::Down, SliderScene::At(c.pressAt));
        h.Step();
        EXPECT_NEAR(s.slider->value(), c.pressed, 1e-4f) << c.what << " pressed";
        // A short drag moves it at once: no drag threshold.
        for (int i = 1; i <= 4; ++i) {
            Input::PushMouse(Input::PointerAction::Move,
                             SliderScene::At(c.pressAt + (c.dragTo - c.pressAt) * float(i) / 4.0f));
            h.Step();
        }
        Input::PushMouse(Input::PointerAction::Up, SliderScene::At(c.dragTo));
        h.Step();
        EXPECT_NEAR(s.slider->value(), c.dragged, 1e-4f) << c.what << " dragged";
        EXPECT_FALSE(s.values.empty()) << c.what;
        EXPECT_NEAR(s.values.back(), c.dragged, 1e-4f) << c.what;
    }
}

TEST(Slider, FillHandleAndGrabbedHandle) {
    testing::Harness h;
    testing::UiDriver ui(h);
    SliderScene s;
    s.slider->SetValue(0.3f);
    h.Step();
    EXPECT_EQ(s.fill->anchorMax(), Vector2(0.3f, 1));
    EXPECT_NEAR(s.fill->rect().width, 120, 1e-3f);
    EXPECT_EQ(s.handle->anchorMin().x, 0.3f);
    // A filled image fills instead of stretching.
    s.fillImage->SetType(Image::Type::Filled);
    s.fillImage->SetFillMethod(Image::FillMethod::Horizontal);
    s.slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(s.fillImage->fillAmount(), 0.6f);
    EXPECT_EQ(s.fill->anchorMax(), Vector2(1, 1));
    // Grabbed 10 units right of its centre, the handle does not jump and then follows the pointer.
    s.values.clear();
    const Vector2 grab = SliderScene::At(0.6f) + Vector2(10, 0);
    ui.DragBetween(grab, grab + Vector2(40, 0), 4);
    EXPECT_NEAR(s.slider->value(), 0.7f, 1e-4f);
    EXPECT_NEAR(s.values.front(), 0.625f, 1e-4f);
    // Code clamps, silently when asked.
    s.values.clear();
    s.slider->SetValueWithoutNotify(5);
    EXPECT_EQ(s.slider->value(), 1);
    EXPECT_TRUE(s.values.empty());
    s.slider->SetNormalizedValue(0.5f);
    EXPECT_EQ(s.values, std::vector<float>{0.5f});
}

}  // namespace
}  // namespace engine
