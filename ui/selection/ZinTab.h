#pragma once
// A bar of exclusive toggle tabs built from a list of titles out of pooled copies of a template element
// (pool key "Tab" followed by the bar's number, taken at its first build), laid out by a grid layout in one
// row or one column. Selecting a tab by program that was not on reports OnTabChange twice (once from its
// toggle, once from the call); a tap reports it once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/selection/ZinTabElement.h"

namespace engine {
class GridLayoutGroup;
class Image;
class Sprite;
class ToggleGroup;
}  // namespace engine

class ZinTab : public engine::Component {
    ENGINE_COMPONENT(ZinTab)

public:
    enum class DirType { Horizontal, Vertical };

    // When set, every title passes through it before it is shown.
    static std::function<std::string(const std::string&)> GetTitleTxt;
    std::function<void(int, ZinTabElement*)> OnSetElement;
    // For each icon image of a tab; must be set when the template has icons.
    std::function<void(int, engine::Image*)> SetIconLogic;
    std::function<void(int)> OnTabChange;
    // Hands each bar its pool number; test-only reset through the singleton registry.
    static int curTabIndex;
    int tabindex = -1;
    std::shared_ptr<engine::Sprite> commonBg;
    std::shared_ptr<engine::Sprite> commonForward;
    int defaultIndex = 0;
    DirType dir = DirType::Horizontal;
    int elementWidth = 100;
    int elementHeight = 50;
    int space = 10;
    // The template element, kept hidden.
    engine::Ref<engine::GameObject> elementSrc;
    std::vector<std::string> titles;
    engine::Ref<engine::ToggleGroup> group;
    std::vector<engine::Ref<ZinTabElement>> tgs;
    engine::Ref<engine::GridLayoutGroup> glg;
    bool isSetPosOrigin = false;
    engine::Vector3 posOrigin;
    int CurSelected = 0;

    void SetDataAndFresh(std::vector<std::string> newTitles);
    void Fresh();
    void SetIndexSelected(int index);
    // The bar's pool key ("Tab" followed by tabindex); empty before the first build.
    std::string poolKey() const;

    // action(item, index) for each element in order; nothing for a missing list or action.
    template <typename T, typename F>
    static void ListDoSomething(const std::vector<T>* list, F&& action) {
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) action((*list)[i], static_cast<int>(i));
    }
    // The component T of go, added when missing; none for a missing object.
    template <typename T>
    static T* MayComponent(engine::GameObject* go) {
        if (!go || go->destroyed()) return nullptr;
        if (T* found = go->GetComponent<T>()) return found;
        return go->AddComponent<T>();
    }

private:
    void ApplyOffset(int index);
    void OnToggle(bool isOn, int index);
    ZinTabElement* Element(int index) const;
};
