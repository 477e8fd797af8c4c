#pragma once
// Helpers for UI tests: a harness whose resources are the gui fixtures and objects built in code.

#include <gtest/gtest.h>

#include <string>

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

namespace engine {

struct FixtureRoot {
    FixtureRoot() { Resources::SetRoot(BRAMBLY_SOURCE_DIR "/tests/engine/gui/fixtures"); }
    ~FixtureRoot() {
        Resources::UnloadAll();
        Resources::SetRoot(BRAMBLY_SOURCE_DIR "/content");
    }
};

// A UI object under parent with a RectTransform placed by anchors, pivot, size and position.
inline RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                               Vector2 pivot, Vector2 sizeDelta, Vector2 position = {}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(position);
    return rt;
}

// An overlay root canvas covering the screen at scale 1.
inline Canvas* MakeCanvas(const std::string& name = "canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

// A coloured image at a screen rectangle (the canvas at scale 1, pixels from the bottom-left).
inline Image* MakeImage(const std::string& name, Transform* parent, Rect screen, Color color = Color::white()) {
    auto* rt = MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, screen.size(), screen.position());
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

}  // namespace engine
