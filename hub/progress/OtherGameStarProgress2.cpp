/*
 * Keeps a star count as text beside the slider. PlayAnimal takes one of two paths: a wrong answer
 * moves the slider straight away, while a right one sends the flying star first and changes the
 * count and the slider when it lands. Both count methods end in SetStar, which rewrites the text
 * and refreshes the layout.
 */
#include "hub/progress/OtherGameStarProgress2.h"

#include "engine/gui/LayoutGroup.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/UtilsOrielUI.h"

namespace {
const bool kRegistered = engine::RegisterComponent<OtherGameStarProgress2, OtherGameStarProgressBase>(
    [](engine::TypeBuilder<OtherGameStarProgress2>& type) {
        type.Field("starTxt", &OtherGameStarProgress2::starTxt);
        type.Field("starTarget", &OtherGameStarProgress2::starTarget);
        type.Field("layout", &OtherGameStarProgress2::layout);
        type.Field("errSoundPath", &OtherGameStarProgress2::errSoundPath);
    });
}  // namespace

void OtherGameStarProgress2::SetStar(int count) {
    getedStar = count;
    UtilsOrielUI::SetText(starTxt.Get(), getedStar);
    freshLayout();
}

void OtherGameStarProgress2::addStar(int n) {
    SetStar(getedStar + n);
}

void OtherGameStarProgress2::freshLayout() {
    ToggleLayout();
    // The second toggle is started only while the object is active in the scene; otherwise the
    // first one is all that happens.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        ToggleLayout();
    });
}

void OtherGameStarProgress2::ToggleLayout() {
    if (engine::LayoutGroup* group = layout.Get()) {
        // The group ends up enabled even if it was disabled before the call.
        group->SetEnabled(false);
        group->SetEnabled(true);
    }
}

void OtherGameStarProgress2::SetValue(float val) {
    SetSliderValue(val);
}

void OtherGameStarProgress2::PlayAnimal(float val, int getStar, engine::Vector3 posWorldStart) {
    ShowTop(true);
    if (getStar <= 0) {
        TweenSliderTo(val);
        PlaySound(errSoundPath);
        return;
    }
    engine::Transform* target = starTarget.Get();
    // Without a target the star flies to its own start, so the landing callback still counts it.
    const engine::Vector3 to = target ? target->position() : posWorldStart;
    PlaySound(rightSoundPath);
    engine::Ref<OtherGameStarProgress2> self(this);
    Fly(posWorldStart, to, [self, val] {
        OtherGameStarProgress2* bar = self.Get();
        if (!bar) return;
        // getStar only chooses the path: each flight adds one star, whatever positive number was
        // passed.
        bar->addStar(1);
        bar->TweenSliderTo(val);
        bar->HideFlyingStar();
    });
}

void OtherGameStarProgress2::PlayAnimal(float val, int getStar) {
    PlayAnimal(val, getStar, FlyingStarOrigin());
}
