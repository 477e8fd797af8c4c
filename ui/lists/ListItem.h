#pragma once
// Base of the items of the older list family (ListView): an item shows its datum in OnDisplay (item classes
// override it and call the base), carries a selection marker, and reports clicks to its list.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/gui/Button.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
class Text;
class Texture;
}  // namespace engine

class ListView;

class ListItem : public engine::Component {
    ENGINE_COMPONENT(ListItem)

public:
    // Raised by OnDisplay with the item and its datum; routed to the list's OnDisplayItemEvent.
    engine::Event<ListItem*, const std::any&> OnDisplayEvent;
    // The list's OnInitItemEvent, raised once when the item is set up.
    std::function<void(ListItem*)> OnInitEvent;
    engine::Ref<engine::GameObject> beSelected;
    // The item's button; found or added when the item is set up.
    engine::Ref<engine::Button> clickObj;
    std::any data;
    engine::Ref<ListView> view;
    std::map<std::string, engine::Ref<engine::Object>, std::less<>> customObjs;

    // Stores the datum and raises OnDisplayEvent.
    virtual void OnDisplay(const std::any& datum);
    // Shows or hides the selection marker.
    virtual void SetBeSelected(bool flag, const std::any& param);
    // One-time set-up by the list that made the item.
    virtual void DoInit(ListView* list);

    // An empty key is ignored; an existing key is replaced.
    void AddCustomObj(std::string_view key, engine::Object* obj);
    void RemoveCustomObj(std::string_view key);
    // Null when missing or of another type.
    template <typename T>
    T* GetCustomObj(std::string_view key) const {
        auto it = customObjs.find(key);
        return it == customObjs.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
    }
    // The datum as T; T's default when there is none or it is of another type.
    template <typename T>
    T GetData() const {
        const T* value = std::any_cast<T>(&data);
        return value ? *value : T{};
    }

protected:
    // Setters for item classes; a missing target is skipped with a logged error.
    void SetText(engine::Text* text, const std::string& value);
    void SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    void SetTexture(engine::RawImage* image, std::shared_ptr<engine::Texture> texture);
    void SetActive(engine::GameObject* go, bool flag);
    void SetActive(engine::Component* component, bool flag);

private:
    int clickToken_ = 0;
};
