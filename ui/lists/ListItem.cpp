/*
 * Sets up and drives one item of a ListView. The list calls DoInit once on each new copy, which
 * wires the button to ListView::ClickItem and relays the item's display event to the list. After
 * that each new datum arrives through OnDisplay, and the selection marker follows SetBeSelected.
 * The remaining methods keep a keyed table of extra objects and give item classes setters that
 * tolerate missing targets.
 */
#include "ui/lists/ListItem.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/lists/ListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ListItem>([](engine::TypeBuilder<ListItem>& type) {
    type.Field("beSelected", &ListItem::beSelected);
    type.Field("clickObj", &ListItem::clickObj);
});
}  // namespace

// Handlers get the stored copy, so GetData already returns the new datum while they run.
void ListItem::OnDisplay(const std::any& datum) {
    data = datum;
    OnDisplayEvent(this, data);
}

void ListItem::SetBeSelected(bool flag, const std::any& param) {
    if (engine::GameObject* marker = beSelected.Get()) marker->SetActive(flag);
}

// ListView::GetNewItem calls this on a fresh copy and not on a pooled one, so the relay to the
// list is added once per item.
void ListItem::DoInit(ListView* list) {
    view = list;
    if (engine::GameObject* marker = beSelected.Get()) marker->SetActive(false);
    // A button set in the layout wins; otherwise one is found on, or added to, the item's own
    // object.
    if (!clickObj) clickObj = UtilsGameObject::MayComponent<engine::Button>(gameObject());
    if (engine::Button* button = clickObj.Get()) {
        // Zero means not yet subscribed, so a repeated call does not make one click count twice.
        if (clickToken_ == 0) {
            clickToken_ = button->onClick.Add(this, [this] {
                if (ListView* owner = view.Get()) owner->ClickItem(this);
            });
        }
    } else {
        engine::LogError("错误：缺少clickObj");
    }
    if (list) {
        // The handlers hold a Ref and look the list up when they run; if it yields null the event
        // is dropped.
        engine::Ref<ListView> owner(list);
        OnDisplayEvent.Add(this, [owner](ListItem* item, const std::any& datum) {
            if (ListView* v = owner.Get()) v->OnDisplayItemEvent(item, datum);
        });
        OnInitEvent = [owner](ListItem* item) {
            if (ListView* v = owner.Get()) v->OnInitItemEvent(item);
        };
    }
    // Last, so that the handler sees the item with its view, button and relays in place.
    if (OnInitEvent) OnInitEvent(this);
}

void ListItem::AddCustomObj(std::string_view key, engine::Object* obj) {
    if (key.empty()) return;
    customObjs[std::string(key)] = engine::Ref<engine::Object>(obj);
}

// The map's transparent comparison lets find take the string_view without building a string. An
// unknown key does nothing.
void ListItem::RemoveCustomObj(std::string_view key) {
    if (auto it = customObjs.find(key); it != customObjs.end()) customObjs.erase(it);
}

void ListItem::SetText(engine::Text* text, const std::string& value) {
    if (!text || text->destroyed()) {
        engine::LogError("ListItem: SetText on a missing text");
        return;
    }
    text->SetText(value);
}

void ListItem::SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (!image || image->destroyed()) {
        engine::LogError("ListItem: SetSprite on a missing image");
        return;
    }
    image->SetSprite(std::move(sprite));
}

void ListItem::SetTexture(engine::RawImage* image, std::shared_ptr<engine::Texture> texture) {
    if (!image || image->destroyed()) {
        engine::LogError("ListItem: SetTexture on a missing image");
        return;
    }
    image->SetTexture(std::move(texture));
}

// A raw pointer can be non-null after its object was destroyed, hence both checks, here and in the
// other setters.
void ListItem::SetActive(engine::GameObject* go, bool flag) {
    if (!go || go->destroyed()) {
        engine::LogError("ListItem: SetActive on a missing object");
        return;
    }
    go->SetActive(flag);
}

// Switches the whole object that carries the component, not just the component.
void ListItem::SetActive(engine::Component* component, bool flag) {
    if (!component || component->destroyed()) {
        engine::LogError("ListItem: SetActive on a missing object");
        return;
    }
    component->gameObject()->SetActive(flag);
}
