/*
 * Builds a tab bar in Fresh: old elements go back to the pool, a pooled copy is taken for each
 * title, filled and hooked to its toggle, then the grid is set up and defaultIndex selected. After
 * that a selection comes from SetIndexSelected or from a toggle through OnToggle; both move the
 * shifted objects with ApplyOffset, store CurSelected and report OnTabChange. Set the callbacks
 * before calling Fresh, because it already uses them while building.
 */
#include "ui/selection/ZinTab.h"

#include "core/pools/GameObjectPoolManager.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/base/Log.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "engine/gui/ToggleGroup.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

template <>
struct engine::EnumNames<ZinTab::DirType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, ZinTab::DirType> kNames[] = {{"Horizontal", ZinTab::DirType::Horizontal},
                                                                         {"Vertical", ZinTab::DirType::Vertical}};
};

namespace {
const bool kRegistered = engine::RegisterComponent<ZinTab>([](engine::TypeBuilder<ZinTab>& type) {
    type.Field("commonBg", &ZinTab::commonBg);
    type.Field("commonForward", &ZinTab::commonForward);
    type.Field("defaultIndex", &ZinTab::defaultIndex);
    type.Field("dir", &ZinTab::dir);
    type.Field("elementWidth", &ZinTab::elementWidth);
    type.Field("elementHeight", &ZinTab::elementHeight);
    type.Field("space", &ZinTab::space);
    type.Field("elementSrc", &ZinTab::elementSrc);
    type.Field("titles", &ZinTab::titles);
    type.Field("group", &ZinTab::group);
    type.Field("glg", &ZinTab::glg);
});
}  // namespace

std::function<std::string(const std::string&)> ZinTab::GetTitleTxt;
int ZinTab::curTabIndex = 0;

// A bar with tabindex 3 uses "Tab3", so its elements do not mix with those of another bar.
std::string ZinTab::poolKey() const { return tabindex < 0 ? std::string() : "Tab" + std::to_string(tabindex); }

void ZinTab::SetDataAndFresh(std::vector<std::string> newTitles) {
    titles = std::move(newTitles);
    Fresh();
}

ZinTabElement* ZinTab::Element(int index) const {
    // Gives null for an index outside the built tabs, which lets callers pass a stale CurSelected
    // or an index that selects nothing.
    if (index < 0 || index >= static_cast<int>(tgs.size())) return nullptr;
    return tgs[static_cast<std::size_t>(index)].Get();
}

void ZinTab::Fresh() {
    engine::GameObject* src = elementSrc.Get();
    if (src) src->SetActive(false);
    if (!group) group = MayComponent<engine::ToggleGroup>(gameObject());

    // The rest position is read once, from the template and not from a built tab, whose object may
    // be shifted at that moment.
    if (!isSetPosOrigin && src) {
        if (auto* element = src->GetComponent<ZinTabElement>(); element && element->offsetObject) {
            posOrigin = element->offsetObject->localPosition();
            isSetPosOrigin = true;
        }
    }
    if (tabindex < 0) {
        // The bar that takes number 0 also registers the counter's reset. A bar keeps its number
        // for later builds, so its pool key stays the same.
        if (curTabIndex == 0) SingletonRegistry::Track([] { curTabIndex = 0; });
        tabindex = curTabIndex++;
    }
    const std::string key = poolKey();
    GameObjectPoolManager* pool = GameObjectPoolManager::inst();
    // Returned before the new build takes its elements, and under the same key, so a rebuild can
    // reuse them.
    for (const auto& built : tgs)
        if (ZinTabElement* element = built.Get()) pool->ReturnGameObjectPool(element->gameObject(), key);
    tgs.clear();

    for (std::size_t n = 0; n < titles.size(); ++n) {
        const int i = static_cast<int>(n);
        engine::GameObject* go = pool->GetGameObjectFromPool(src, key, transform());
        if (!go) continue;
        // With false the element keeps its local position, rotation and scale under the new
        // parent.
        if (go->transform()->parent() != transform()) go->transform()->SetParent(transform(), false);
        auto* element = MayComponent<ZinTabElement>(go);
        element->index = i;
        // Runs before the texts, sprites and icons are set, so what it writes to those is
        // overwritten below.
        if (OnSetElement) OnSetElement(i, element);
        const std::string shown = GetTitleTxt ? GetTitleTxt(titles[n]) : titles[n];
        if (engine::Text* t = element->txt.Get()) t->SetText(shown);
        if (engine::Text* t = element->txt2.Get()) t->SetText(shown);
        if (engine::Image* bg = element->bg.Get()) {
            bg->SetSprite(commonBg);
            if (element->useColor) bg->SetColor(element->color);
        }
        if (engine::Image* fw = element->forward.Get()) {
            fw->SetSprite(commonForward);
            if (element->useColor) fw->SetColor(element->colorForward);
        }
        if (SetIconLogic) {
            if (engine::Image* icon = element->icon.Get()) SetIconLogic(i, icon);
            if (engine::Image* icon = element->icon2.Get()) SetIconLogic(i, icon);
        }
        if (engine::Toggle* toggle = element->toggle.Get()) {
            // A pooled toggle may still carry the listener and state of its last use. The order
            // matters: listeners are cleared and the group is left before switching off, so the
            // reset reports nothing and does not disturb the other tabs. The new listener is added
            // last.
            toggle->onValueChanged.Clear();
            toggle->SetGroup(nullptr);
            toggle->SetIsOn(false);
            toggle->SetGroup(group.Get());
            engine::Ref<ZinTab> self(this);
            // Holds a reference that is checked on each call, so a toggle that outlives its bar
            // does nothing. The index is copied, so each toggle reports its own tab.
            toggle->onValueChanged.Add(this, [self, i](bool isOn) {
                if (ZinTab* bar = self.Get()) bar->OnToggle(isOn, i);
            });
        } else {
            engine::LogError("toggle == null");
        }
        tgs.emplace_back(element);
    }

    // Removes layout groups of other kinds, so that the grid alone arranges the tabs.
    for (engine::LayoutGroup* other : gameObject()->GetComponents<engine::LayoutGroup>())
        if (!dynamic_cast<engine::GridLayoutGroup*>(other)) engine::Destroy(other);
    if (!glg) glg = MayComponent<engine::GridLayoutGroup>(gameObject());
    if (engine::GridLayoutGroup* grid = glg.Get()) {
        grid->SetCellSize({static_cast<float>(elementWidth), static_cast<float>(elementHeight)});
        grid->SetSpacing({static_cast<float>(space), static_cast<float>(space)});
        // A count of 1 with a fixed row count gives one row; with a fixed column count it gives
        // one column.
        grid->SetConstraintCount(1);
        const bool row = dir == DirType::Horizontal;
        grid->SetConstraint(row ? engine::GridLayoutGroup::Constraint::FixedRowCount
                                : engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetStartAxis(row ? engine::GridLayoutGroup::Axis::Horizontal : engine::GridLayoutGroup::Axis::Vertical);
    }
    // Needs tgs filled and the toggles hooked. A defaultIndex outside the bar, such as -1,
    // switches no tab on and reports nothing.
    SetIndexSelected(defaultIndex);
}

void ZinTab::ApplyOffset(int index) {
    if (!isSetPosOrigin) return;
    // The old tab goes back to rest before the new one is shifted. When both are the same tab it
    // therefore ends at posOrigin plus its offset once, and the shift does not add up over
    // repeated selections.
    if (ZinTabElement* previous = Element(CurSelected))
        if (engine::Transform* t = previous->offsetObject.Get()) t->SetLocalPosition(posOrigin);
    if (ZinTabElement* next = Element(index))
        if (engine::Transform* t = next->offsetObject.Get()) t->SetLocalPosition(posOrigin + next->selectedPosOffset);
}

void ZinTab::SetIndexSelected(int index) {
    // Must come before CurSelected changes, since ApplyOffset finds the tab to put back through
    // the old value.
    ApplyOffset(index);
    ZinTabElement* element = Element(index);
    engine::Toggle* toggle = element ? element->toggle.Get() : nullptr;
    if (!toggle) return;
    toggle->SetIsOn(true);
    // Set here as well because a toggle that is already on raises no change, and then OnToggle
    // does not run.
    CurSelected = index;
    if (OnTabChange) OnTabChange(index);
}

void ZinTab::OnToggle(bool isOn, int index) {
    // Choosing a tab also switches the previous one off in the group; that change is dropped here
    // so only the new tab is reported.
    if (!isOn) return;
    ApplyOffset(index);
    CurSelected = index;
    if (OnTabChange) OnTabChange(index);
}
