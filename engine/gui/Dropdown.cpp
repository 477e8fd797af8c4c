/*
 * Runs a drop-down's list from opening to choice. Show copies the template, fills one item copy
 * per option, sizes and places the list, then puts a blocker under it. A toggled item goes through
 * Choose to SetValue and Hide; a tap on the blocker goes straight to Hide. list_ doubles as the
 * open flag: Show does nothing while it is set, and Hide clears it together with blocker_. Code
 * that edits options directly has to call RefreshShownValue itself, as AddOptions and ClearOptions
 * do.
 */
#include "engine/gui/Dropdown.h"

#include "engine/base/Log.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Option = Dropdown::OptionData;

// Options are written as texts, or as objects {"text": ..., "image": "path/of/sprite"}.
void ReadOptions(Dropdown& d, const nlohmann::json& j, LayoutContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list of options");
        return;
    }
    // The new list replaces the old options. A bad entry is reported and skipped, so the options
    // after it move up one index.
    d.options.clear();
    for (const auto& entry : j) {
        Option o;
        if (entry.is_string()) {
            o.text = entry.get<std::string>();
        } else if (entry.is_object()) {
            if (entry.contains("text")) PropertyTraits<std::string>::Read(entry["text"], o.text, ctx);
            if (entry.contains("image")) PropertyTraits<std::shared_ptr<Sprite>>::Read(entry["image"], o.image, ctx);
        } else {
            ctx.Error("expected an option text or object");
            continue;
        }
        d.options.push_back(std::move(o));
    }
}

const bool kRegistered = RegisterComponent<Dropdown, Selectable>([](TypeBuilder<Dropdown>& t) {
    t.Field("template", &Dropdown::templateRect);
    t.Field("captionText", &Dropdown::captionText);
    t.Field("captionImage", &Dropdown::captionImage);
    t.Field("itemText", &Dropdown::itemText);
    t.Field("itemImage", &Dropdown::itemImage);
    PropertyInfo options;
    options.name = "options";
    options.read = [](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
        ReadOptions(static_cast<Dropdown&>(c), j, ctx);
    };
    options.copy = [](const Component& src, Component& dst, const CloneMap&) {
        static_cast<Dropdown&>(dst).options = static_cast<const Dropdown&>(src).options;
    };
    options.write = [](const Component& c) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& o : static_cast<const Dropdown&>(c).options) {
            // An option without an image is written as a plain text, the short form that
            // ReadOptions also takes.
            if (o.image)
                list.push_back({{"text", o.text}, {"image", PropertyTraits<std::shared_ptr<Sprite>>::Write(o.image)}});
            else
                list.push_back(o.text);
        }
        return list;
    };
    t.Custom(std::move(options));
    // After the options, so the value is clamped to them.
    t.Property<int>("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify);
});

// Mirrors a rectangle's placement in its parent along an axis (anchors, pivot, position).
void FlipOnAxis(RectTransform& rt, int axis) {
    Vector2 anchorMin = rt.anchorMin(), anchorMax = rt.anchorMax(), pivot = rt.pivot(),
            position = rt.anchoredPosition();
    if (axis == 0) {
        const float min = 1.0f - anchorMax.x;
        anchorMax.x = 1.0f - anchorMin.x;
        anchorMin.x = min;
        pivot.x = 1.0f - pivot.x;
        position.x = -position.x;
    } else {
        // The new minimum waits in a local because the new maximum still needs the old one. A list
        // hanging below its parent, with anchors at y 0, pivot y 1 and position y -2, gets anchors
        // at 1, pivot 0 and position 2, so it stands above the parent by the same gap.
        const float min = 1.0f - anchorMax.y;
        anchorMax.y = 1.0f - anchorMin.y;
        anchorMin.y = min;
        pivot.y = 1.0f - pivot.y;
        position.y = -position.y;
    }
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(position);
}

Rect WorldBounds(const RectTransform& rt) {
    Vector3 c[4];
    rt.GetWorldCorners(c);
    // The extremes start inside out, so the first corner replaces them all. The result is the
    // upright box around the four corners, also for a rotated rectangle.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& p : c)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Finds the component in a copied tree that corresponds to one in the original tree. Show uses it
// twice: from template to list, then from the list's item to each option's copy. An unset original
// gives null, so optional texts and images need no test before the call.
template <typename T>
T* CopyOf(T* original, const GameObject* originalRoot, GameObject* copyRoot) {
    if (!original) return nullptr;
    return dynamic_cast<T*>(detail::Counterpart(original, originalRoot, copyRoot));
}

}  // namespace

void Dropdown::Set(int value, bool notify) {
    const int last = static_cast<int>(options.size()) - 1;
    // With three options, 5 becomes 2 and -1 becomes 0; with no options the value is 0. The
    // comparison below uses the clamped value, so asking for 5 while 2 is current raises nothing.
    value = last < 0 ? 0 : std::clamp(value, 0, last);
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    // value_ stays as it is, but on a list that was empty it now points at a real option, so the
    // caption has to be refreshed.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly and not through Set, so onValueChanged is not raised.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // options is public and may have shrunk since value_ was set; an index outside it shows an
    // empty caption.
    const bool any = value_ >= 0 && value_ < static_cast<int>(options.size());
    if (Text* t = captionText.Get()) t->SetText(any ? options[value_].text : std::string());
    if (Image* image = captionImage.Get()) {
        image->SetSprite(any ? options[value_].image : nullptr);
        image->SetEnabled(image->sprite() != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}
void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas and not under this object, so it would go on
    // covering the screen if it were not destroyed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    if (list_ || !IsActive() || !IsInteractable()) return;
    // The template, item and canvas checks all come before the first Instantiate, so a Show that
    // fails leaves no objects behind.
    RectTransform* tpl = templateRect.Get();
    Toggle* itemToggle = tpl ? tpl->gameObject()->GetComponentInChildren<Toggle>(true) : nullptr;
    if (!itemToggle) {
        LogError(Concat("Dropdown: \"", transform()->GetPath(), "\" has ",
                        tpl ? "no item (a Toggle) in its template" : "no template"));
        return;
    }
    Canvas* own = GetComponentInParent<Canvas>();
    Canvas* root = own ? own->rootCanvas() : nullptr;
    auto* rootRect = root ? dynamic_cast<RectTransform*>(root->transform()) : nullptr;
    if (!rootRect) {
        LogError(Concat("Dropdown: \"", transform()->GetPath(), "\" is not under a canvas"));
        return;
    }
    GameObject* tplGo = tpl->gameObject();
    // The copy gets the template's own parent, so the template's anchors and position place it the
    // same way.
    GameObject* listGo = Instantiate(tplGo, tpl->parent());
    listGo->SetName("Dropdown List");
    auto* listCanvas = listGo->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListSortingOrder);
    listGo->AddComponent<GraphicRaycaster>();
    list_ = listGo;

    auto* item = CopyOf(itemToggle, tplGo, listGo);
    auto* itemRect = dynamic_cast<RectTransform*>(item->transform());
    auto* content = dynamic_cast<RectTransform*>(itemRect->parent());
    Text* text = CopyOf(itemText.Get(), tplGo, listGo);
    Image* image = CopyOf(itemImage.Get(), tplGo, listGo);
    GameObject* itemGo = item->gameObject();
    // The list's own item stays as a hidden pattern. It is switched off before the list is
    // switched on, so it never shows as an extra entry, and its copies are switched on once they
    // are filled in.
    itemGo->SetActive(false);
    listGo->SetActive(true);

    const float itemHeight = itemRect->rect().height;
    const Vector2 start = itemRect->anchoredPosition();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        GameObject* go = Instantiate(itemGo, content);
        go->SetName(Concat("Item ", i, ": ", options[i].text));
        if (Text* t = CopyOf(text, itemGo, go)) t->SetText(options[i].text);
        if (Image* im = CopyOf(image, itemGo, go)) {
            im->SetSprite(options[i].image);
            im->SetEnabled(options[i].image != nullptr);
        }
        auto* toggle = go->GetComponent<Toggle>();
        // Set without notification and before the listener is added, so marking the current item
        // does not count as a choice.
        toggle->SetIsOnWithoutNotify(i == value_);
        // The toggle's new state is ignored: switching the current item off also counts as
        // choosing it, which closes the list without a value change.
        toggle->onValueChanged.Add(this, [this, i](bool) { Choose(i); });
        go->SetActive(true);
        // Items run downwards from the pattern's place: with height 20 and a start at y -5 they
        // sit at -5, -25 and -45.
        go->GetComponent<RectTransform>()->SetAnchoredPosition(start - Vector2(0, itemHeight * float(i)));
    }
    // The content holds the items, with the template's margin above and below; a list taller than its
    // content shrinks to it.
    if (content) {
        // Gap between the content's top and the pattern item's top. With the content's top at 0,
        // the item at y -14 and its upper edge 10 above that, the gap is 4, so three items of
        // height 20 give a content height of 60 + 8 = 68. A list 150 high then loses 82.
        const float topInset = content->rect().yMax() - (itemRect->localPosition().y + itemRect->rect().yMax());
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                           itemHeight * float(options.size()) + 2.0f * std::max(0.0f, topInset));
        auto* listRect = listGo->GetComponent<RectTransform>();
        const float extra = listRect->rect().height - content->rect().height;
        if (extra > 0.0f) listRect->SetSizeDelta(listRect->sizeDelta() - Vector2(0, extra));
        // Comes after the resizing, since the check needs the list's final height.
        KeepOnScreen(*listRect);
    }
    blocker_ = MakeBlocker(*rootRect);
}

void Dropdown::KeepOnScreen(RectTransform& list) const {
    auto* root = dynamic_cast<RectTransform*>(GetComponentInParent<Canvas>()->rootCanvas()->transform());
    const Rect screen = WorldBounds(*root);
    const Rect bounds = WorldBounds(list);
    // Half a unit of slack keeps rounding at an edge from causing a flip. Both axes are tested
    // against the bounds taken before either flip.
    if (bounds.xMin() < screen.xMin() - 0.5f || bounds.xMax() > screen.xMax() + 0.5f) FlipOnAxis(list, 0);
    if (bounds.yMin() < screen.yMin() - 0.5f || bounds.yMax() > screen.yMax() + 0.5f) FlipOnAxis(list, 1);
}

GameObject* Dropdown::MakeBlocker(RectTransform& rootCanvas) {
    GameObject* go = GameObject::Create("Blocker", &rootCanvas);
    go->SetLayer(gameObject()->layer());
    auto* rt = go->AddComponent<RectTransform>();
    // Anchors at opposite corners with no size delta stretch the blocker over the whole root
    // canvas.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    // One below the list, so the list's items still come before the blocker.
    canvas->SetSortingOrder(kListSortingOrder - 1);
    go->AddComponent<GraphicRaycaster>();
    // Fully transparent: the image is there to be hit by the pointer, not to be seen.
    go->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0));
    auto* button = go->AddComponent<Button>();
    button->transition = Selectable::Transition::None;
    button->onClick.Add(this, [this] { Hide(); });
    return go;
}

void Dropdown::Choose(int index) {
    // The value is set first, so onValueChanged listeners run while the list is still open.
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    // With nothing open this does nothing, so OnCancel and OnDisable can call it without checking.
    if (GameObject* l = list_.Get()) Destroy(l);
    if (GameObject* b = blocker_.Get()) Destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace engine
