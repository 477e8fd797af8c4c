/*
 * An editable text field: code points in chars_, their UTF-8 copy in text_, and a selection
 * running from anchor_ to caret_. Focus starts in ActivateInputField, by click or submit. From
 * then on OnUpdateSelected feeds queued input events to Insert and Edit, which change chars_ and
 * the two indices. TextChanged then rebuilds text_, the label and the caret, and calls listeners.
 * Pointer positions become indices through PositionAt, and indices become rectangles through
 * UpdateCaret, both using the x table from CaretXs. Until it has focus, the field passes drags up
 * to its ancestors.
 */
#include "engine/gui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Canvas.h"
#include "engine/gui/InputFieldCaret.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/gui/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/TextInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/TextGenerator.h"
#include "engine/render/Unicode.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

using IF = InputField;

// Pairs each value with its string. A new content type needs a row here and a case in Validate,
// which accepts any character for a value it has no case for.
template <>
struct EnumNames<IF::ContentType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, IF::ContentType> kNames[] = {
        {"Standard", IF::ContentType::Standard},
        {"Autocorrected", IF::ContentType::Autocorrected},
        {"IntegerNumber", IF::ContentType::IntegerNumber},
        {"DecimalNumber", IF::ContentType::DecimalNumber},
        {"Alphanumeric", IF::ContentType::Alphanumeric},
        {"Name", IF::ContentType::Name},
        {"EmailAddress", IF::ContentType::EmailAddress},
        {"Password", IF::ContentType::Password},
        {"Pin", IF::ContentType::Pin},
        {"Custom", IF::ContentType::Custom}};
};

template <>
struct EnumNames<IF::LineType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, IF::LineType> kNames[] = {
        {"SingleLine", IF::LineType::SingleLine},
        {"MultiLineSubmit", IF::LineType::MultiLineSubmit},
        {"MultiLineNewline", IF::LineType::MultiLineNewline}};
};

namespace {

// The initialiser runs the registration during static initialisation; the bool exists just to
// trigger it.
const bool kRegistered = RegisterComponent<IF, Selectable>([](TypeBuilder<IF>& t) {
    t.Field("textComponent", &IF::textComponent);
    t.Field("placeholder", &IF::placeholder);
    t.Field("contentType", &IF::contentType);
    t.Field("lineType", &IF::lineType);
    t.Field("characterLimit", &IF::characterLimit);
    t.Field("readOnly", &IF::readOnly);
    t.Field("caretBlinkRate", &IF::caretBlinkRate);
    t.Field("caretWidth", &IF::caretWidth);
    t.Field("caretColor", &IF::caretColor);
    t.Field("selectionColor", &IF::selectionColor);
    // Goes through an accessor pair, not a member pointer, because text_ and chars_ must change
    // together.
    t.Property<std::string>("text", &IF::text, &IF::SetTextWithoutNotify);
});

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Letters of any script, as far as a field needs to know: not ASCII punctuation, digits or spaces.
bool IsLetter(char32_t c) {
    // Non-ASCII characters below 0xC0 are not letters, so a Name field refuses them.
    return IsAsciiLetter(c) || (c >= 0xC0 && !unicode::IsSpace(c));
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool Contains(const std::u32string& s, char32_t c) {
    return s.find(c) != std::u32string::npos;
}

}  // namespace

// The content type can overrule lineType: a Password field set to MultiLineNewline still counts as
// single-line, so Return ends editing there.
bool InputField::multiLine() const {
    return lineType != LineType::SingleLine &&
           (contentType == ContentType::Standard || contentType == ContentType::Autocorrected ||
            contentType == ContentType::Custom);
}

// Returns the character to insert, possibly with its case changed, or 0 to refuse it. The text
// passed in must already lack the selection, and pos must lie in 0..size, since the neighbours are
// read from it. A neighbour past either end reads as 0, which matches no character tested below.
char32_t InputField::Validate(const std::u32string& text, int pos, char32_t c) const {
    const char32_t before = pos > 0 ? text[pos - 1] : 0;
    const char32_t after = pos < static_cast<int>(text.size()) ? text[pos] : 0;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
        case ContentType::Custom:
            return c;
        case ContentType::Pin:
            return IsDigit(c) ? c : 0;
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: {
            // Nothing goes before a leading minus sign.
            if (pos == 0 && !text.empty() && text[0] == '-') return 0;
            if (IsDigit(c)) return c;
            // A minus is accepted at index 0 only, so "-5" can be typed but "5-" cannot.
            if (c == '-') return pos == 0 ? c : 0;
            // Point and comma share one allowance: after "1,5" neither is accepted again.
            if ((c == '.' || c == ',') && contentType == ContentType::DecimalNumber)
                return Contains(text, '.') || Contains(text, ',') ? 0 : c;
            return 0;
        }
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case ContentType::Name: {
            if (IsLetter(c)) {
                // Each word starts with a capital; the rest of a word is lower case.
                const bool wordStart = pos == 0 || before == ' ';
                // Case is changed for ASCII letters only; other letters pass as typed. Typing
                // "mARY" gives "Mary".
                if (wordStart && c >= 'a' && c <= 'z') return c - 'a' + 'A';
                // A capital straight after an apostrophe is kept, so "O'Brien" can be typed.
                if (!wordStart && before != '\'' && c >= 'A' && c <= 'Z') return c - 'A' + 'a';
                return c;
            }
            // A space or apostrophe needs a character before it and may not touch another of
            // either kind. Looking at the following one as well covers typing in the middle: in
            // "Ann Lee" a second space is refused on both sides of the first.
            if (c == ' ' || c == '\'')
                return pos > 0 && before != ' ' && before != '\'' && after != ' ' && after != '\'' ? c : 0;
            return 0;
        }
        case ContentType::EmailAddress: {
            if (IsAsciiLetter(c) || IsDigit(c)) return c;
            // One @ per address; a second is refused wherever it is typed.
            if (c == '@') return Contains(text, '@') ? 0 : c;
            // A dot cannot come first or stand beside another dot, but it may end the text, since
            // more may follow.
            if (c == '.') return pos > 0 && before != '.' && after != '.' ? c : 0;
            static constexpr std::u32string_view kSpecials = U"!#$%&'*+-/=?^_`{|}~";
            return kSpecials.find(c) != std::u32string_view::npos ? c : 0;
        }
    }
    return c;
}

// Replaces the whole text from code. Neither Validate nor readOnly applies here, only
// characterLimit, which counts code points and means no limit at 0 or below.
void InputField::Set(std::string text, bool notify) {
    std::u32string chars = unicode::DecodeUtf8(text);
    if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit) chars.resize(characterLimit);
    std::string encoded = unicode::EncodeUtf8(chars);
    // Compared after decoding and cutting, so with a limit of 3, setting "abcd" over "abc" changes
    // nothing and notifies nobody.
    if (encoded == text_) return;
    text_ = std::move(encoded);
    chars_ = std::move(chars);
    // Shorter text could leave both indices past the end, where the erase and insert calls would
    // fail.
    caret_ = std::min(caret_, static_cast<int>(chars_.size()));
    anchor_ = std::min(anchor_, static_cast<int>(chars_.size()));
    TextChanged(notify);
}

// Must follow each change to chars_: text_, the label and the caret are all derived from it here.
// Listeners come last, so they see a field that is already consistent.
void InputField::TextChanged(bool notify) {
    text_ = unicode::EncodeUtf8(chars_);
    UpdateLabel();
    UpdateCaret();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) {
        const bool hidden = contentType == ContentType::Password || contentType == ContentType::Pin;
        // One asterisk per code point keeps label indices equal to chars_ indices, which the caret
        // table relies on.
        t->SetText(hidden ? std::string(chars_.size(), '*') : text_);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(chars_.empty());
}

// Changes chars_ and the indices only; the caller has to report the change so that TextChanged
// runs. Returns false when nothing is selected, which lets Backspace and Delete fall back to a
// single character.
bool InputField::DeleteSelection() {
    if (caret_ == anchor_) return false;
    const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    chars_.erase(from, to - from);
    caret_ = anchor_ = from;
    return true;
}

// Adds the characters one at a time, so each is validated against those accepted before it.
// Pasting "1a2" into an integer field gives "12". Returns whether at least one was accepted.
bool InputField::Insert(const std::string& utf8) {
    if (readOnly) return false;
    bool changed = false;
    for (char32_t c : unicode::DecodeUtf8(utf8)) {
        if (c == '\r') c = '\n';
        // A line break passes only in a multi-line field whose lineType is MultiLineNewline; other
        // control characters, such as tab, are dropped.
        if (c == '\n' ? lineType != LineType::MultiLineNewline || !multiLine() : c < 0x20) continue;
        // Checked against the text as it will be: the selection replaced.
        std::u32string without = chars_;
        const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
        // Works on a copy, so the selection survives if the character is refused. It is replaced
        // by the first accepted character; after that the selection is empty and this erases
        // nothing.
        without.erase(from, to - from);
        // Measured without the selection, so a full field still accepts a character that replaces
        // selected text.
        if (characterLimit > 0 && static_cast<int>(without.size()) >= characterLimit) continue;
        c = Validate(without, from, c);
        // The callback sees only characters that passed Validate. It may swap the character or
        // return 0 to refuse it, and its result is not validated again.
        if (c != 0 && onValidateInput) c = onValidateInput(unicode::EncodeUtf8(without), from, c);
        if (c == 0) continue;
        chars_ = std::move(without);
        chars_.insert(chars_.begin() + from, c);
        caret_ = anchor_ = from + 1;
        changed = true;
    }
    return changed;
}

// Applies one editing key. The flags are only ever raised, never cleared, so one pair can collect
// the outcome of a whole batch of events.
void InputField::Edit(int keyValue, bool shift, bool& changed, bool& ended) {
    using K = TextInput::EditKey;
    const K key = static_cast<K>(keyValue);
    const int length = static_cast<int>(chars_.size());
    // Clamping lets callers ask for caret_ - 1 at the start or caret_ + 1 at the end. With shift
    // the anchor stays put, which extends the selection.
    auto move = [&](int to) {
        caret_ = std::clamp(to, 0, length);
        if (!shift) anchor_ = caret_;
    };
    switch (key) {
        case K::Backspace:
            if (readOnly) return;
            if (DeleteSelection()) {
                changed = true;
            } else if (caret_ > 0) {
                chars_.erase(caret_ - 1, 1);
                caret_ = anchor_ = caret_ - 1;
                changed = true;
            }
            return;
        case K::Delete:
            if (readOnly) return;
            if (DeleteSelection()) {
                changed = true;
            } else if (caret_ < length) {
                chars_.erase(caret_, 1);
                changed = true;
            }
            return;
        case K::Left:
            // Without shift, an arrow key collapses the selection to its end on that side and
            // takes no further step: with 2..5 selected, Left goes to 2 and Right to 5.
            if (!shift && caret_ != anchor_) return move(std::min(caret_, anchor_));
            return move(caret_ - 1);
        case K::Right:
            if (!shift && caret_ != anchor_) return move(std::max(caret_, anchor_));
            return move(caret_ + 1);
        case K::Home:
            return move(0);
        case K::End:
            return move(length);
        case K::Return:
            if (lineType == LineType::MultiLineNewline && multiLine()) {
                // Insert stands first so that it runs even when changed is already true.
                changed = Insert("\n") || changed;
            } else {
                ended = true;
            }
            return;
        // Ends editing just as Return does; the edits made so far are kept.
        case K::Escape:
            ended = true;
            return;
    }
}

// Handles the pending events as one batch, so several typed characters cause a single
// onValueChanged.
void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    bool changed = false, ended = false;
    for (const TextInput::Event& e : TextInput::events()) {
        // Events queued after the one that ended editing are dropped.
        if (ended) break;
        if (e.isText)
            changed = Insert(e.text) || changed;
        else
            Edit(static_cast<int>(e.key), e.shift, changed, ended);
        // Restarting the blink makes the caret visible right after each event.
        blinkStart_ = Time::unscaledTime();
    }
    // Must come before deactivation: onEndEdit passes text_, which is stale until TextChanged
    // rebuilds it.
    if (changed) TextChanged(true);
    UpdateCaret();
    if (ended) DeactivateInputField();
    eventData.Use();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActive() || !IsInteractable()) return;
    // Set before the selection call below, so a nested call returns at the first check.
    focused_ = true;
    if (EventSystem* system = EventSystem::current(); system && system->currentSelectedGameObject() != gameObject())
        system->SetSelectedGameObject(gameObject());
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Canvas* canvas = GetComponentInParent<Canvas>();
    Rect screen;
    if (rt) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
        const Vector2 a = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const Vector2 b = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        // Two opposite corners are enough, and taking the minimum and maximum makes their order on
        // screen irrelevant.
        screen = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    TextInput::Start(screen);
    caret_ = anchor_ = static_cast<int>(chars_.size());
    blinkStart_ = Time::unscaledTime();
    UpdateCaret();
}

// The focus check and clearing the flag first mean onEndEdit fires once per focus, though Return,
// deselection and disabling can all lead here.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    dragging_ = false;
    TextInput::Stop();
    // Drops the selection but keeps the caret's place.
    anchor_ = caret_;
    UpdateCaret();
    onEndEdit.Invoke(text_);
}

void InputField::SetCaretPosition(int position) {
    caret_ = anchor_ = std::clamp(position, 0, static_cast<int>(chars_.size()));
    UpdateCaret();
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(chars_.size());
    UpdateCaret();
}

// Places the caret in a focused field. The anchor set here is where a following drag starts its
// selection.
void InputField::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Selectable::OnPointerDown(eventData);
    // Not focused yet: a tap focuses it (OnPointerClick), a drag goes to what is above.
    if (!focused_ || !IsActive() || !IsInteractable()) return;
    if (eventData.clickCount >= 2) {
        SelectAll();
        return;
    }
    SetCaretPosition(PositionAt(eventData.position, eventData));
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || focused_) return;
    ActivateInputField();
    // Activation can be refused and otherwise puts the caret at the end, so the caret moves to the
    // pressed point afterwards, and only if focus was gained.
    if (focused_) SetCaretPosition(PositionAt(eventData.pressPosition, eventData));
}

void InputField::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (focused_ || !gameObject()->parentObject()) return;
    ExecuteEvents::ExecuteHierarchy(gameObject()->parentObject(), eventData,
                                    &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Decides once, for the whole drag, who receives it: this field if focused, otherwise the ancestor
// that took it, remembered in dragForward_.
void InputField::OnBeginDrag(PointerEventData& eventData) {
    dragForward_ = nullptr;
    dragging_ = focused_ && eventData.button == InputButton::Left;
    if (focused_ || !gameObject()->parentObject()) return;
    dragForward_ =
        ExecuteEvents::ExecuteHierarchy(gameObject()->parentObject(), eventData, &IBeginDragHandler::OnBeginDrag);
}

void InputField::OnDrag(PointerEventData& eventData) {
    if (GameObject* forward = dragForward_.Get()) {
        ExecuteEvents::Execute(forward, eventData, &IDragHandler::OnDrag);
        return;
    }
    if (!dragging_) return;
    // Only the caret moves; the anchor stays at the press, so the span between them is the
    // selection.
    caret_ = PositionAt(eventData.position, eventData);
    UpdateCaret();
}

void InputField::OnEndDrag(PointerEventData& eventData) {
    if (GameObject* forward = dragForward_.Get())
        ExecuteEvents::Execute(forward, eventData, &IEndDragHandler::OnEndDrag);
    dragForward_ = nullptr;
    dragging_ = false;
}

// Return ends editing without changing the event system's selection here, so a later submit can
// start it again.
void InputField::OnSubmit(BaseEventData&) {
    if (!focused_) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    DeactivateInputField();
    if (InputFieldCaret* c = caretGraphic_.Get()) c->SetRects({}, caretColor);
    Selectable::OnDisable();
}

// Redraws only when the blink changes phase. At a rate of 2 the period is 0.5 s, with the caret
// shown for the first 0.25 s. A selection does not blink, nor does a rate of 0 or below.
void InputField::LateUpdate() {
    if (!focused_ || caret_ != anchor_ || caretBlinkRate <= 0.0f) return;
    const float period = 1.0f / caretBlinkRate;
    const bool shown = std::fmod(Time::unscaledTime() - blinkStart_, period) < period * 0.5f;
    if (shown != caretShown_) UpdateCaret();
}

// Finds or makes the graphic that draws both caret and selection: first the remembered one, then a
// sibling of the text named "Caret" that has the component, and last a new object. Returns null
// when none is remembered and the text is missing or has no parent.
InputFieldCaret* InputField::Caret() {
    if (InputFieldCaret* c = caretGraphic_.Get()) return c;
    Text* t = textComponent.Get();
    if (!t || !t->transform()->parent()) return nullptr;
    Transform* parent = t->transform()->parent();
    if (Transform* existing = parent->Find("Caret"))
        if (auto* c = existing->gameObject()->GetComponent<InputFieldCaret>()) return (caretGraphic_ = c).Get();
    GameObject* go = GameObject::Create("Caret", parent);
    go->SetLayer(t->gameObject()->layer());
    go->AddComponent<RectTransform>();
    go->transform()->SetSiblingIndex(t->transform()->GetSiblingIndex());
    caretGraphic_ = go->AddComponent<InputFieldCaret>();
    return caretGraphic_.Get();
}

// Gives the x of each caret position in the text's local units: entry i lies before character i,
// so "abc" has four entries. It measures the label's string, hence asterisks for a password. The
// result is never empty, so UpdateCaret can clamp into it.
const std::vector<float>& InputField::CaretXs() {
    Text* t = textComponent.Get();
    const std::u32string shown = t ? unicode::DecodeUtf8(t->text()) : std::u32string();
    const RectTransform* rt = t ? t->rectTransform() : nullptr;
    if (!t || !rt) {
        caretXs_.assign(1, 0.0f);
        return caretXs_;
    }
    if (shown == measured_ && caretXs_.size() == shown.size() + 1) return caretXs_;
    measured_ = shown;
    Font& font = t->font() ? *t->font() : *Font::Default();
    TextGenerationSettings settings;
    settings.rect = rt->rect();
    settings.fontSize = t->fontSize();
    settings.lineSpacing = t->lineSpacing();
    settings.alignment = t->alignment();
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    const Canvas* canvas = t->canvas();
    settings.scaleFactor = canvas ? canvas->scaleFactor() : 1.0f;
    const std::string all = unicode::EncodeUtf8(shown);
    const float total = TextGenerator::PreferredWidth(font, all, settings);
    const Rect r = rt->rect();
    // The alignment value counts row by row in threes: value 5 is column 2 (right) and row 1
    // (middle).
    const int column = static_cast<int>(t->alignment()) % 3;
    // For x from -100 to 100 and a text 60 wide, the line starts at -100, -30 or 40.
    const float left = column == 0 ? r.xMin() : column == 1 ? r.center().x - total * 0.5f : r.xMax() - total;
    caretXs_.clear();
    // FIXME: one line only; a multi-line field's caret follows the text as if it were one line.
    for (std::size_t i = 0; i <= shown.size(); ++i)
        caretXs_.push_back(
            left +
            (i == 0 ? 0.0f : TextGenerator::PreferredWidth(font, unicode::EncodeUtf8(shown.substr(0, i)), settings)));
    return caretXs_;
}

// Picks the caret position nearest to the point. With positions 0, 10 and 20, x = 14 gives 1; a
// tie at 15 also gives 1, because a later entry must be strictly nearer. If the point cannot be
// converted, the caret stays where it is.
int InputField::PositionAt(Vector2 screenPoint, const PointerEventData& eventData) {
    Text* t = textComponent.Get();
    if (!t || !t->rectTransform()) return static_cast<int>(chars_.size());
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*t->rectTransform(), screenPoint,
                                                                  eventData.pressEventCamera(), local))
        return caret_;
    const auto& xs = CaretXs();
    int best = 0;
    for (int i = 1; i < static_cast<int>(xs.size()); ++i)
        if (std::fabs(xs[i] - local.x) < std::fabs(xs[best] - local.x)) best = i;
    // The table follows the label, which may hold more characters than the field.
    return std::min(best, static_cast<int>(chars_.size()));
}

void InputField::UpdateCaret() {
    // Stays false for an unfocused field or a selection; only the blink test at the end can set
    // it.
    caretShown_ = false;
    // No caret object is created before the first focus; once there is one, it is also updated
    // without focus so that it can be cleared.
    InputFieldCaret* caret = focused_ || caretGraphic_ ? Caret() : nullptr;
    if (!caret) return;
    Text* t = textComponent.Get();
    auto* rt = caret->rectTransform();
    const RectTransform* textRect = t->rectTransform();
    // Over the text's rectangle exactly, so the text's local units are the caret's.
    if (rt->anchorMin() != textRect->anchorMin()) rt->SetAnchorMin(textRect->anchorMin());
    if (rt->anchorMax() != textRect->anchorMax()) rt->SetAnchorMax(textRect->anchorMax());
    if (rt->pivot() != textRect->pivot()) rt->SetPivot(textRect->pivot());
    if (rt->sizeDelta() != textRect->sizeDelta()) rt->SetSizeDelta(textRect->sizeDelta());
    if (rt->anchoredPosition() != textRect->anchoredPosition()) rt->SetAnchoredPosition(textRect->anchoredPosition());
    if (!focused_) {
        caret->SetRects({}, caretColor);
        return;
    }
    const auto& xs = CaretXs();
    const Rect r = textRect->rect();
    // One line is 1.2 times the font size, but no taller than the rectangle.
    const float lineHeight = std::min(r.height, float(t->fontSize()) * 1.2f);
    const int row = static_cast<int>(t->alignment()) / 3;
    // The line's upper edge by row. With y from -20 to 20 and a font size of 20, the line is 24
    // high and its top is at 20, 12 or 4.
    const float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + lineHeight * 0.5f : r.yMin() + lineHeight;
    auto x = [&](int i) { return xs[std::clamp(i, 0, static_cast<int>(xs.size()) - 1)]; };
    if (caret_ != anchor_) {
        const float x0 = x(std::min(caret_, anchor_)), x1 = x(std::max(caret_, anchor_));
        caret->SetRects({Rect(x0, top - lineHeight, x1 - x0, lineHeight)}, selectionColor);
        return;
    }
    // A period of 0 stands for a steady caret and avoids dividing by a zero rate.
    const float period = caretBlinkRate > 0.0f ? 1.0f / caretBlinkRate : 0.0f;
    caretShown_ = period <= 0.0f || std::fmod(Time::unscaledTime() - blinkStart_, period) < period * 0.5f;
    if (caretShown_)
        caret->SetRects({Rect(x(caret_) - caretWidth * 0.5f, top - lineHeight, caretWidth, lineHeight)}, caretColor);
    else
        caret->SetRects({}, caretColor);
}

}  // namespace engine
