#pragma once
// A balloon's number: a whole number in goNum, or a fraction in goFenShu (whole part empty for 0, numerator
// over denominator). The underline line69 tells 6 from 9 on a spinning balloon: 6, 9, 66, 69, 96 and 99.

#include "engine/scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

class FenShuComponent : public engine::Component {
    ENGINE_COMPONENT(FenShuComponent)

public:
    engine::Ref<engine::Text> txtZhengShu;
    engine::Ref<engine::GameObject> goNum;
    engine::Ref<engine::Text> txtZhengShuF;
    engine::Ref<engine::Text> txtFenZi;
    engine::Ref<engine::Text> txtFenMu;
    engine::Ref<engine::GameObject> goFenShu;
    engine::Ref<engine::GameObject> line69;

    static bool NeedsUnderline(int value);
    void SetNumber(int value);
    // As SetNumber(num) when both fenzi and fenmu are 0.
    void SetFenShu(int num, int fenzi, int fenmu);
};
