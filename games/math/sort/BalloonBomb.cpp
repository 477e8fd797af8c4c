/*
 * Plays a burst on its own object: Play tints the image, activates the object and restarts both
 * tweens, the fade tween alone decides when the burst is over, and Hide cuts it short.
 */
#include "games/math/sort/BalloonBomb.h"

#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BalloonBomb>([](engine::TypeBuilder<BalloonBomb>& type) {
    type.Field("tc", &BalloonBomb::tc);
    type.Field("ts", &BalloonBomb::ts);
    type.Field("img", &BalloonBomb::img);
});
}  // namespace

void BalloonBomb::Play(engine::Color color) {
    if (engine::Image* image = img.Get()) image->SetColor(color);
    gameObject()->SetActive(true);
    if (ZinTweenScale* scale = ts.Get()) scale->PlayFromStart();
    if (ZinTweenAlpha* alpha = tc.Get()) {
        // The callback runs before the object is switched off, so a Play started from inside
        // OnBombEnd would be hidden again at once.
        alpha->OnEnd = [this](ZinTweenBase*) {
            if (OnBombEnd) OnBombEnd();
            gameObject()->SetActive(false);
        };
        alpha->PlayFromStart();
    }
}

void BalloonBomb::Hide() {
    if (ZinTweenScale* scale = ts.Get()) scale->Stop();
    if (ZinTweenAlpha* alpha = tc.Get()) alpha->Stop();
    gameObject()->SetActive(false);
}
