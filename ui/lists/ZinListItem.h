#pragma once
// Base of the items of the callback list family (ZinListView): the list hands every item its three
// callbacks each time it uses the item; DoInit and OnInit run only the first time an item is used, also
// when it comes back from the pool later.

#include <any>
#include <functional>
#include <string_view>

#include "core/pools/ObjectCollecter.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

class ZinListItem : public engine::Component, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(ZinListItem)

public:
    std::function<void(ZinListItem*)> OnClickItem;
    std::function<void(ZinListItem*)> OnInit;
    std::function<void(ZinListItem*, const std::any&)> OnSetData;
    // Named child elements.
    ObjectCollecter oc;
    int index = 0;
    std::any data;
    bool isInit = false;

    // Raises OnClickItem when set.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Stores the datum and raises OnSetData when set.
    virtual void SetData(const std::any& datum);

    // index = i; the first time only: DoInit, then OnInit.
    void Init(int i);
    void ResetIndex(int i) { index = i; }
    // An empty key is ignored.
    void AddElement(std::string_view key, engine::Object* element);
    // Null for a missing entry or one of another type.
    template <typename T>
    T* GetElement(std::string_view key) const {
        return dynamic_cast<T*>(oc.GetObj<engine::Ref<engine::Object>>(key).Get());
    }
    template <typename T>
    T GetData() const {
        const T* value = std::any_cast<T>(&data);
        return value ? *value : T{};
    }

protected:
    virtual void DoInit() {}
};
