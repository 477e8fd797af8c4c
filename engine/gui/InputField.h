#pragma once
// A text field. A tap focuses it (the platform's text input starts: on a phone its on-screen keyboard
// shows, told where the field is) and puts the caret at the tapped character; once focused, a press moves
// the caret, a drag selects and a double press selects everything. A drag on a field that is not focused
// goes to the scroll view (or other drag handler) above it, so a list of fields still scrolls. Typed text replaces the
// selection or goes in at the caret, character by character, each one passing the content type's rule and then
// onValidateInput (which may change it or refuse it by returning 0), while the text is shorter than characterLimit (0:
// no limit). Backspace, Delete, the arrows (with shift to select), Home and End edit; Return ends a single-line field
// (a new line in a MultiLineNewline one); focus lost or Escape ends editing. onValueChanged reports each change of the
// text, onEndEdit the text when editing ends. The text component shows the text (Password and Pin as stars), the
// placeholder shows while the text is empty.

#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/gui/Selectable.h"
#include "engine/scene/Ref.h"

namespace engine {

class InputFieldCaret;
class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
    ENGINE_COMPONENT(InputField)

public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom,
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    // (text so far, where the character goes, the character) -> the character to insert, or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;
    bool readOnly = false;
    // Blinks a second; 0 keeps the caret on.
    float caretBlinkRate = 0.85f;
    float caretWidth = 3.0f;
    Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
    Validator onValidateInput;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Kept as given (the rules apply to typing), cut to the limit; raises onValueChanged when it changed.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Character positions (code points), 0 before the first.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    int selectionFocusPosition() const { return caret_; }
    void SelectAll();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Start() override { UpdateLabel(); }
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Set(std::string text, bool notify);
    bool multiLine() const;
    // The content type's rule for one typed character; 0 refuses it.
    char32_t Validate(const std::u32string& text, int pos, char32_t c) const;
    // Inserts typed text where the caret is; true when the text changed.
    bool Insert(const std::string& utf8);
    bool DeleteSelection();
    void Edit(int key, bool shift, bool& changed, bool& ended);
    void TextChanged(bool notify);
    void UpdateLabel();
    void UpdateCaret();
    InputFieldCaret* Caret();
    // The caret's x for each position of the shown text, from the text's layout (cached per text).
    const std::vector<float>& CaretXs();
    int PositionAt(Vector2 screenPoint, const PointerEventData& eventData);

    std::string text_;
    std::u32string chars_;
    bool focused_ = false;
    int caret_ = 0;
    int anchor_ = 0;
    float blinkStart_ = 0.0f;
    bool caretShown_ = false;
    bool dragging_ = false;
    // The handler above that takes a drag begun on the field while it is not focused.
    Ref<GameObject> dragForward_;
    Ref<InputFieldCaret> caretGraphic_;
    std::u32string measured_;
    std::vector<float> caretXs_;
};

}  // namespace engine
