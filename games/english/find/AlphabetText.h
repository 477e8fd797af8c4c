#pragma once
// One place of the find board: a letter in a colour, scaled and slanted at random within the ranges set on
// the template. A blank place ("") shows nothing and cannot be tapped.

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}
class ZinClickComponentOG;

class AlphabetText : public engine::Component {
    ENGINE_COMPONENT(AlphabetText)

public:
    // Raised with this letter when it is tapped.
    std::function<void(AlphabetText*)> OnClick;
    engine::Ref<engine::Text> txt;
    // (min, max) of the uniform scale and of the slant in degrees.
    engine::Vector2 scale{1, 1};
    engine::Vector2 rotation{0, 0};
    engine::Ref<ZinClickComponentOG> btn;
    std::string letter;

    void Show(const std::string& text, engine::Color color, engine::Vector3 position);
    void Hide();

    void Awake() override;
};
