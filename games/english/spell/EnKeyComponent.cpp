/*
 * Ties a label and a click button to one key string and reports each click through OnClick.
 */
#include "games/english/spell/EnKeyComponent.h"

#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnKeyComponent>([](engine::TypeBuilder<EnKeyComponent>& type) {
    type.Field("txt", &EnKeyComponent::txt);
    type.Field("btn", &EnKeyComponent::btn);
    type.Field("key", &EnKeyComponent::key);
    type.Field("autoSet", &EnKeyComponent::autoSet);
});
}  // namespace

void EnKeyComponent::Setup() {
    // References already bound win over the child search. The label is found before FreshTxt,
    // which needs it to write the key.
    if (!txt) txt = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (autoSet) FreshTxt();
    if (!btn) btn = gameObject()->GetComponentInChildren<ZinClickComponentOG>(true);
    if (!btn) {
        engine::LogError("Error!!!!没有Btn组件");
        // The label is already written by now, so a key without a button still shows its text but
        // reports no clicks.
        return;
    }
    Window::SetOnClick(btn.Get(), [this] {
        // OnClick and key are read at click time, so a later SetData or handler change needs no
        // second Setup.
        if (OnClick) OnClick(key);
    });
}

void EnKeyComponent::SetData(const std::string& text) {
    key = text;
    FreshTxt();
}

void EnKeyComponent::FreshTxt() {
    Window::SetText(txt.Get(), key);
}
