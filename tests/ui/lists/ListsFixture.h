#pragma once
// Scroll lists built in code for the list tests: a scroll view (its own rectangle is the viewport, pivot and
// content at its top-left, so the content's local position is its scroll offset) with a content that holds
// a layout group, and an item template kept outside the content.

#include <string>
#include <vector>

#include "engine/gui/ScrollRect.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "tests/ui/widgets/WidgetsFixture.h"

class ListsFixture : public WidgetsFixture {
protected:
    struct Scroll {
        engine::GameObject* root = nullptr;
        engine::ScrollRect* scroll = nullptr;
        engine::RectTransform* content = nullptr;
    };

    // An inactive scroll view of size under the canvas; the caller adds its list and activates it.
    Scroll MakeScroll(const std::string& name, engine::Vector2 size, bool vertical = true) {
        Scroll s;
        s.root = engine::GameObject::Create(name, canvas->transform());
        s.root->SetActive(false);
        auto* rt = s.root->AddComponent<engine::RectTransform>();
        TopLeft(rt, size);
        s.scroll = s.root->AddComponent<engine::ScrollRect>();
        s.scroll->vertical = vertical;
        s.scroll->horizontal = !vertical;
        s.scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        s.scroll->inertia = false;
        engine::GameObject* content = engine::GameObject::Create("content", s.root->transform());
        s.content = content->AddComponent<engine::RectTransform>();
        TopLeft(s.content, size);
        s.scroll->content = s.content;
        return s;
    }

    // An item template of size with the component T, hidden under parent.
    template <typename T>
    T* MakeTemplate(engine::Transform* parent, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create("item", parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        TopLeft(rt, size);
        return go->AddComponent<T>();
    }

    // A column of rows that keep their own height.
    static engine::VerticalLayoutGroup* AddColumn(engine::RectTransform* content, float spacing = 0.0f) {
        auto* group = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        group->SetSpacing(spacing);
        group->SetChildControlHeight(false);
        group->SetChildForceExpandHeight(false);
        return group;
    }

    // Each shown item is named after the template ("item") and its index, and is the only child of parent
    // with that name, so the path finds it.
    template <typename Item>
    void ExpectNamedByIndex(const std::vector<engine::Ref<Item>>& items, const std::string& parent) const {
        engine::GameObject* parentGo = harness->Find(parent);
        ASSERT_NE(parentGo, nullptr) << parent;
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item* item = items[i].Get();
            if (!item) continue;
            const std::string name = "item" + std::to_string(i);
            EXPECT_EQ(harness->Find(parent + "/" + name), item->gameObject()) << name;
            int same = 0;
            for (const auto& child : parentGo->children()) same += child->name() == name;
            EXPECT_EQ(same, 1) << name;
        }
    }

    static void TopLeft(engine::RectTransform* rt, engine::Vector2 size) {
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({0, 0});
    }
};
