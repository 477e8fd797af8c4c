/*
 * Keeps a row of stars along the slider in step with its value. SetStarCount lays the row out from
 * spares and clones, stores an openValueRate in each star and ends in SetValue, which opens or
 * closes the stars at once. PlayAnimal animates a single step instead: the star it picks opens
 * only when the flying star lands, and the slider starts moving at that moment.
 */
#include "hub/progress/OtherGameStarProgress.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Slider.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/widgets/GameStarOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<OtherGameStarProgress, OtherGameStarProgressBase>(
    [](engine::TypeBuilder<OtherGameStarProgress>& type) {
        type.Field("starSrc", &OtherGameStarProgress::starSrc);
        type.Field("starCount", &OtherGameStarProgress::starCount);
        type.Field("starSoundPath", &OtherGameStarProgress::starSoundPath);
    });

// Lowers each threshold a little, so that a value which float rounding leaves just under k/n still
// opens star k; the last star opens from 0.9999.
constexpr float kThresholdMargin = 0.0001f;
}  // namespace

void OtherGameStarProgress::Awake() {
    // Has to come first: it remembers the flying star, which SetStarCount hides by way of
    // SetValue.
    OtherGameStarProgressBase::Awake();
    if (GameStarOG* src = starSrc.Get()) src->gameObject()->SetActive(false);
    SetStarCount(starCount);
}

void OtherGameStarProgress::SetStarCount(int n) {
    for (const auto& star : stars) {
        if (GameStarOG* s = star.Get()) {
            s->gameObject()->SetActive(false);
            stars_un.push_back(star);
        }
    }
    stars.clear();
    starCount = n;
    GameStarOG* src = starSrc.Get();
    auto* slider = starSlider ? dynamic_cast<engine::RectTransform*>(starSlider->transform()) : nullptr;
    const float w = slider ? slider->rect().width : 0.0f;
    const engine::Vector3 p = slider ? slider->localPosition() : engine::Vector3{};
    for (int k = 1; k <= n; ++k) {
        GameStarOG* star = nullptr;
        // A spare may have been destroyed since it was put away, so dead references are dropped
        // until a living one turns up.
        while (!star && !stars_un.empty()) {
            star = stars_un.front().Get();
            stars_un.erase(stars_un.begin());
        }
        if (!star && src) {
            engine::GameObject* copy = UtilsGameObject::Clone(src->gameObject(), true);
            star = copy ? copy->GetComponent<GameStarOG>() : nullptr;
        }
        // With no spare and no usable template the row ends here, shorter than starCount.
        if (!star) break;
        const float share = static_cast<float>(k) / static_cast<float>(n);
        star->openValueRate = share - kThresholdMargin;
        // With w = 300 and n = 3 the stars sit at -50, 50 and 150 from the slider's position.
        star->transform()->SetLocalPosition(p + engine::Vector3{w * share - w / 2.0f, 0.0f, 0.0f});
        star->gameObject()->SetActive(true);
        stars.emplace_back(star);
    }
    SetValue(curValue);
}

void OtherGameStarProgress::SetValue(float val) {
    SetSliderValue(val);
    for (const auto& star : stars) {
        if (GameStarOG* s = star.Get()) {
            if (val >= s->openValueRate) {
                s->Open();
            } else {
                s->Close();
            }
        }
    }
}

bool OtherGameStarProgress::PlayAnimal(float val, engine::Vector3 posWorldStart) {
    ShowTop(true);
    GameStarOG* chosen = nullptr;
    // Searched from the far end, so a step that passes several closed stars picks the highest one.
    for (auto it = stars.rbegin(); it != stars.rend() && !chosen; ++it) {
        GameStarOG* s = it->Get();
        if (s && val > s->openValueRate && !s->isOpen) chosen = s;
    }
    if (!chosen) {
        PlaySound(rightSoundPath);
        TweenSliderTo(val);
        return false;
    }
    PlaySound(starSoundPath);
    // The bar or the star can be destroyed during the flight, so the callback holds references and
    // checks both.
    engine::Ref<OtherGameStarProgress> self(this);
    engine::Ref<GameStarOG> target(chosen);
    Fly(posWorldStart, chosen->transform()->position(), [self, target, val] {
        OtherGameStarProgress* bar = self.Get();
        if (!bar) return;
        bar->TweenSliderTo(val);
        bar->HideFlyingStar();
        if (GameStarOG* s = target.Get()) s->Open();
    });
    return true;
}

bool OtherGameStarProgress::PlayAnimal(float val) {
    return PlayAnimal(val, FlyingStarOrigin());
}
