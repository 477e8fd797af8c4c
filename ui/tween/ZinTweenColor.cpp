/*
 * Blends two colours by the eased value and shows the result on a Graphic. Awake fills in the
 * graphic and the default handler, the starters hand the colours to StartOn, and each step then
 * arrives in DoUpdate, which stores curColor before calling DisplayLogic, so a handler can read
 * either.
 */
#include "ui/tween/ZinTweenColor.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/gui/Graphic.h"
#include "engine/scene/ComponentRegistry.h"

using engine::Color;
using engine::GameObject;

namespace {

const bool kRegistered = engine::RegisterComponent<ZinTweenColor, ZinTweenBase>([](auto& type) {
    type.Field("from", &ZinTweenColor::from);
    type.Field("to", &ZinTweenColor::to);
    type.Field("g", &ZinTweenColor::g);
});

void ShowOnGraphic(ZinTweenColor* tw, Color c) {
    if (engine::Graphic* graphic = tw->g.Get()) graphic->SetColor(c);
}

}  // namespace

void ZinTweenColor::Awake() {
    if (!g) g = GetComponent<engine::Graphic>();
    if (!DisplayLogic) DisplayLogic = ShowOnGraphic;
}

void ZinTweenColor::DoUpdate(float progress, float value) {
    ZinTweenBase::DoUpdate(progress, value);
    // Unclamped, so a Back ease can push channels outside the range between the two colours.
    curColor = Color::LerpUnclamped(from, to, value);
    if (DisplayLogic) {
        DisplayLogic(this, curColor);
    } else {
        ShowOnGraphic(this, curColor);
    }
}

ZinTweenColor* ZinTweenColor::To(GameObject* go, Color target, float second, EndAction onEnd, float delay,
                                 EaseType easeType) {
    if (!UtilsGameObject::Alive(go)) return nullptr;
    // Looks on go itself, not at a tween's g, and starts from white when there is no graphic.
    auto* graphic = go->GetComponent<engine::Graphic>();
    Color start = graphic ? graphic->color() : Color::white();
    return To(go, start, target, second, std::move(onEnd), delay, easeType);
}

ZinTweenColor* ZinTweenColor::To(GameObject* go, Color start, Color target, float second, EndAction onEnd, float delay,
                                 EaseType easeType) {
    return StartOn<ZinTweenColor>(go, start, target, second, std::move(onEnd), delay, easeType);
}
