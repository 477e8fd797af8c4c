// Input fields: focus by tap, typing through the platform's text events, the limit, content types and the
// validation callback, editing keys, the caret from a tap, and the end of editing.

#include <gtest/gtest.h>

#include "engine/gui/InputField.h"
#include "engine/gui/InputFieldCaret.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/render/Unicode.h"
#include "engine/testing/UiDriver.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

// A 600 x 100 field at (240, 900) with a left-aligned 40-unit text and a placeholder.
struct FieldScene {
    FieldScene() {
        auto* root = MakeCanvas()->GetComponent<RectTransform>();
        MakeImage("elsewhere", root, {0, 0, 200, 200});
        auto* box = MakeImage("field", root, {240, 900, 600, 100});
        field = box->gameObject()->AddComponent<InputField>();
        auto* textRect = MakeRect("text", box->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0});
        text = textRect->gameObject()->AddComponent<Text>();
        text->SetFontSize(40);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetColor(Color::black());
        auto* hintRect = MakeRect("placeholder", box->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0});
        hint = hintRect->gameObject()->AddComponent<Text>();
        hint->SetText("Player 1");
        field->textComponent = text;
        field->placeholder = hint;
        field->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.Add([this](const std::string& s) { ended.push_back(s); });
    }
    void Type(testing::Harness& h, const std::string& s) {
        TextInput::PushText(s);
        h.Step();
    }
    void Key(testing::Harness& h, KeyCode key) {
        Input::PushKey(key, true);
        Input::PushKey(key, false);
        h.Step();
    }

    InputField* field = nullptr;
    Text* text = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, ended;
};

TEST(InputField, TapTypeEditAndEnd) {
    testing::Harness h;
    testing::UiDriver ui(h);
    FieldScene s;
    h.Step();
    EXPECT_TRUE(s.hint->enabled());
    ASSERT_TRUE(ui.Tap("canvas/field"));
    ASSERT_TRUE(s.field->isFocused());
    EXPECT_TRUE(TextInput::active());
    s.Type(h, "Hello");
    EXPECT_EQ(s.field->text(), "Hello");
    EXPECT_EQ(s.text->text(), "Hello");
    EXPECT_FALSE(s.hint->enabled());
    EXPECT_EQ(s.changes, std::vector<std::string>{"Hello"});
    EXPECT_EQ(s.field->caretPosition(), 5);
    // Two to the left, a backspace, then a letter where the caret is.
    s.Key(h, KeyCode::LeftArrow);
    s.Key(h, KeyCode::LeftArrow);
    s.Key(h, KeyCode::Backspace);
    EXPECT_EQ(s.field->text(), "Helo");
    s.Type(h, "é");
    EXPECT_EQ(s.field->text(), "Heélo");
    s.Key(h, KeyCode::Delete);
    EXPECT_EQ(s.field->text(), "Heéo");
    // Everything selected, a letter replaces it.
    s.field->SelectAll();
    s.Type(h, "Zoë");
    EXPECT_EQ(s.field->text(), "Zoë");
    // Return ends a single-line field.
    s.Key(h, KeyCode::Return);
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_FALSE(TextInput::active());
    EXPECT_EQ(s.ended, std::vector<std::string>{"Zoë"});
    // Not focused, typing goes nowhere.
    s.Type(h, "x");
    EXPECT_EQ(s.field->text(), "Zoë");
    // A tap elsewhere ends editing too.
    ASSERT_TRUE(ui.Tap("canvas/field"));
    ui.Tap("canvas/elsewhere");
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_EQ(s.ended.size(), 2u);
}

TEST(InputField, LimitValidationAndContentTypes) {
    struct Case {
        const char* what;
        InputField::ContentType type;
        int limit;
        bool noDigits;  // a validation callback that refuses digits
        const char* typed;
        const char* text;
        const char* shown;
    };
    using T = InputField::ContentType;
    const Case cases[] = {
        {"ten at most", T::Standard, 10, false, "abcdefghijkl", "abcdefghij", "abcdefghij"},
        {"limit counts characters", T::Standard, 3, false, "日本語です", "日本語", "日本語"},
        {"callback refuses digits", T::Standard, 0, true, "r2d2 c3po", "rd cpo", "rd cpo"},
        {"integer", T::IntegerNumber, 0, false, "-12a3-", "-123", "-123"},
        {"decimal", T::DecimalNumber, 0, false, "1.2.3", "1.23", "1.23"},
        {"pin", T::Pin, 4, false, "12ab345", "1234", "****"},
        {"password", T::Password, 0, false, "s3cret", "s3cret", "******"},
        {"alphanumeric", T::Alphanumeric, 0, false, "a-b c1", "abc1", "abc1"},
        {"name", T::Name, 0, false, "john  o'neil", "John O'neil", "John O'neil"},
        {"email", T::EmailAddress, 0, false, "a@b@c..d", "a@bc.d", "a@bc.d"},
    };
    for (const auto& c : cases) {
        testing::Harness h;
        testing::UiDriver ui(h);
        FieldScene s;
        s.field->contentType = c.type;
        s.field->characterLimit = c.limit;
        if (c.noDigits)
            s.field->onValidateInput = [](const std::string&, int, char32_t ch) -> char32_t {
                return ch >= '0' && ch <= '9' ? 0 : ch;
            };
        h.Step();
        ASSERT_TRUE(ui.Tap("canvas/field"));
        // One character a frame, as a person types.
        for (char32_t ch : unicode::DecodeUtf8(c.typed)) {
            std::string one;
            unicode::AppendUtf8(one, ch);
            s.Type(h, one);
        }
        EXPECT_EQ(s.field->text(), c.text) << c.what;
        EXPECT_EQ(s.text->text(), c.shown) << c.what;
    }
}

TEST(InputField, CaretFromTapsAndBlinking) {
    testing::Harness h;
    testing::UiDriver ui(h);
    FieldScene s;
    s.field->SetText("abcdef");
    h.Step();
    // Far left of the text: before the first letter; far right: after the last.
    ui.TapAt({262, 950});
    ASSERT_TRUE(s.field->isFocused());
    EXPECT_EQ(s.field->caretPosition(), 0);
    ui.TapAt({800, 950});
    EXPECT_EQ(s.field->caretPosition(), 6);
    // Somewhere in the middle, by the letters' widths.
    ui.TapAt({262 + s.text->preferredWidth() / 2, 950});
    EXPECT_EQ(s.field->caretPosition(), 3);
    // The caret shows and blinks; a selection shows as a band instead.
    GameObject* caretObject = h.Find("canvas/field/Caret");
    ASSERT_TRUE(caretObject);
    auto* caret = caretObject->GetComponent<InputFieldCaret>();
    int shown = 0, hidden = 0;
    for (int i = 0; i < 120; ++i) {
        h.Step();
        (caret->rects().empty() ? hidden : shown)++;
    }
    EXPECT_GT(shown, 30);
    EXPECT_GT(hidden, 30);
    s.field->SelectAll();
    ASSERT_EQ(caret->rects().size(), 1u);
    EXPECT_NEAR(caret->rects()[0].width, s.text->preferredWidth(), 0.5f);
    // A drag selects from the press.
    ui.DragBetween({262, 950}, {800, 950}, 4);
    EXPECT_EQ(s.field->selectionAnchorPosition(), 0);
    EXPECT_EQ(s.field->selectionFocusPosition(), 6);
}

TEST(InputField, ADragOnAFieldThatIsNotFocusedScrollsTheList) {
    testing::Harness h;
    testing::UiDriver ui(h);
    // The field scene's canvas holds a scroll view whose content carries a second field.
    FieldScene s;
    auto* root = s.field->transform()->parent();
    auto* view = MakeImage("list", dynamic_cast<RectTransform*>(root), {240, 200, 600, 500})->rectTransform();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = MakeRect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 2000});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->inertia = false;
    auto* rowBox = MakeImage("row", content, {0, 0, 600, 100});
    rowBox->rectTransform()->SetAnchorMin({0, 1});
    rowBox->rectTransform()->SetAnchorMax({0, 1});
    rowBox->rectTransform()->SetPivot({0, 1});
    rowBox->rectTransform()->SetAnchoredPosition({0, -100});
    auto* rowField = rowBox->gameObject()->AddComponent<InputField>();
    rowField->textComponent = MakeRect("text", rowBox->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0})
                                  ->gameObject()
                                  ->AddComponent<Text>();
    h.Step();
    ASSERT_TRUE(ui.Swipe("canvas/list/content/row", {0, 150}));
    EXPECT_NEAR(content->anchoredPosition().y, 100, 0.5f);  // the two steps after the drag began
    EXPECT_FALSE(rowField->isFocused());
    // Focused, a drag selects instead.
    content->SetAnchoredPosition({0, 0});
    h.Step();
    ASSERT_TRUE(ui.Tap("canvas/list/content/row"));
    ASSERT_TRUE(rowField->isFocused());
    ui.Swipe("canvas/list/content/row", {0, 150});
    EXPECT_EQ(content->anchoredPosition().y, 0);
}

}  // namespace
}  // namespace engine
