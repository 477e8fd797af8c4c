#pragma once
// Gives a rectangle the height set for the current language (texts that wrap differently), keeping its
// width; applied when created and on every language change. EN and any language without its own field use
// h_en.

#include <any>

#include "core/language/LanguageType.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

class LanguangeTextHeightCom : public engine::Component {
    ENGINE_COMPONENT(LanguangeTextHeightCom)

public:
    // Its own rectangle when unset.
    engine::Ref<engine::RectTransform> rt;
    int h_en = 0;
    int h_cn = 0;
    int h_hant = 0;
    int h_jap = 0;
    int h_kor = 0;
    int h_rus = 0;
    int h_alb = 0;
    int h_flb = 0;
    int h_hl = 0;
    int h_pty = 0;
    int h_yn = 0;
    int h_yd = 0;

    int HeightOf(LanguageType type) const;
    void Apply();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(const std::any&) { Apply(); }
};
