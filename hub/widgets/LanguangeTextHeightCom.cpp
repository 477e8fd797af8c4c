/*
 * Keeps a rectangle's height in step with the current language. Awake sets the height for the
 * language already in force and subscribes to the change event, whose handler runs Apply again;
 * OnDestroy ends the subscription. Apply takes the number from HeightOf, which only reads the
 * fields.
 */
#include "hub/widgets/LanguangeTextHeightCom.h"

#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<LanguangeTextHeightCom>([](engine::TypeBuilder<LanguangeTextHeightCom>& type) {
        type.Field("rt", &LanguangeTextHeightCom::rt);
        type.Field("h_en", &LanguangeTextHeightCom::h_en);
        type.Field("h_cn", &LanguangeTextHeightCom::h_cn);
        type.Field("h_hant", &LanguangeTextHeightCom::h_hant);
        type.Field("h_jap", &LanguangeTextHeightCom::h_jap);
        type.Field("h_kor", &LanguangeTextHeightCom::h_kor);
        type.Field("h_rus", &LanguangeTextHeightCom::h_rus);
        type.Field("h_alb", &LanguangeTextHeightCom::h_alb);
        type.Field("h_flb", &LanguangeTextHeightCom::h_flb);
        type.Field("h_hl", &LanguangeTextHeightCom::h_hl);
        type.Field("h_pty", &LanguangeTextHeightCom::h_pty);
        type.Field("h_yn", &LanguangeTextHeightCom::h_yn);
        type.Field("h_yd", &LanguangeTextHeightCom::h_yd);
    });
}  // namespace

// Without a default case, a value outside the list also reaches the final return. A listed
// language whose field is still 0 gets 0, not h_en, and Apply then sets that as the height.
int LanguangeTextHeightCom::HeightOf(LanguageType type) const {
    switch (type) {
        case LanguageType::CN:
            return h_cn;
        case LanguageType::JPN:
            return h_jap;
        case LanguageType::KOR:
            return h_kor;
        case LanguageType::HL:
            return h_hl;
        case LanguageType::HANT:
            return h_hant;
        case LanguageType::RUS:
            return h_rus;
        case LanguageType::ALB:
            return h_alb;
        case LanguageType::FLB:
            return h_flb;
        case LanguageType::YN:
            return h_yn;
        case LanguageType::PTY:
            return h_pty;
        case LanguageType::YD:
            return h_yd;
        case LanguageType::EN:
            break;
    }
    return h_en;
}

void LanguangeTextHeightCom::Apply() {
    // The rectangle found is kept in rt, so later language changes reuse it. If the transform is
    // not a RectTransform the cast gives null, and the check below skips the resize.
    if (!rt) rt = dynamic_cast<engine::RectTransform*>(transform());
    if (engine::RectTransform* r = rt.Get())
        r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                     static_cast<float>(HeightOf(LanguageManager::inst().languageType())));
}

void LanguangeTextHeightCom::Awake() {
    // The event covers later changes only, so the starting language needs this direct call.
    Apply();
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this,
                                  &LanguangeTextHeightCom::OnLanguageChanged);
}

void LanguangeTextHeightCom::OnDestroy() {
    // Names the same key, object and method as AddEvent in Awake, and the three must stay matched:
    // a subscription left behind would refer to a destroyed component.
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this,
                                     &LanguangeTextHeightCom::OnLanguageChanged);
}
