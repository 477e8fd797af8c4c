#pragma once
// A drop-down: shows the chosen option (captionText, captionImage); a click opens the list, a copy of the
// template (kept hidden in the layout) with one copy of its item (the template's first Toggle) per option,
// each showing its text and image in itemText and itemImage and switched on for the current value. The list
// is drawn above all other UI (a canvas of its own, sort order 30000); under it a screen-wide blocker takes
// every tap outside the list and closes it. Choosing an item sets the value and closes the list.
// onValueChanged reports a changed value.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/gui/Selectable.h"
#include "engine/scene/Ref.h"

namespace engine {

class Image;
class RectTransform;
class Sprite;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
    ENGINE_COMPONENT(Dropdown)

public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    static constexpr int kListSortingOrder = 30000;

    // Written "template" in layouts.
    Ref<RectTransform> templateRect;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // Inside the template's item: where each item shows its option.
    Ref<Text> itemText;
    Ref<Image> itemImage;
    std::vector<OptionData> options;
    Event<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; shows it and raises onValueChanged when it changed.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    // Shows the current option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list, or null.
    GameObject* list() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void Choose(int index);
    // Turns the list to open upwards or leftwards when it would leave the root canvas.
    void KeepOnScreen(RectTransform& list) const;
    GameObject* MakeBlocker(RectTransform& rootCanvas);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
