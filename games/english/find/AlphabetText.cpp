/*
 * Dresses a reusable board item with its text, colour, place, random size and slant, and passes
 * its taps on to OnClick.
 */
#include "games/english/find/AlphabetText.h"

#include "engine/base/Random.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AlphabetText>([](engine::TypeBuilder<AlphabetText>& type) {
    type.Field("txt", &AlphabetText::txt);
    type.Field("scale", &AlphabetText::scale);
    type.Field("rotation", &AlphabetText::rotation);
    type.Field("btn", &AlphabetText::btn);
});
}  // namespace

void AlphabetText::Awake() {
    Window::SetOnClick(btn.Get(), [this] {
        // OnClick is read at the moment of the tap, so a handler assigned after Awake still works;
        // with none set the tap is dropped.
        if (OnClick) OnClick(this);
    });
}

void AlphabetText::Show(const std::string& text, engine::Color color, engine::Vector3 position) {
    gameObject()->SetActive(true);
    letter = text;
    engine::Transform* tf = transform();
    tf->SetLocalPosition(position);
    // One draw serves both x and y, so the letter keeps its proportions.
    const float s = engine::Random::Range(scale.x, scale.y);
    tf->SetLocalScale({s, s, 1});
    tf->SetLocalEulerAngles({0, 0, engine::Random::Range(rotation.x, rotation.y)});
    if (engine::Text* t = txt.Get()) {
        t->SetColor(color);
        t->SetText(text);
    }
    // Set both ways because items are reused: one that was blank on the last board must take taps
    // again once it gets a letter.
    if (ZinClickComponentOG* b = btn.Get()) b->SetEnabled(!text.empty());
}

void AlphabetText::Hide() {
    gameObject()->SetActive(false);
}
