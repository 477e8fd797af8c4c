#pragma once
// The seat badge a board game shows beside its board: the head, the name, a background tinted by the seat's
// side and a turn marker. Tapping it raises OnButtonClick. It can stand turned by quarter turns (a badge
// facing a player across the table), at once or in a 1 s turn.

#include <any>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class AutoIconSizeComponentOG;
class ZinClickComponentOG;
class ZinTweenRot;

class PlayerIcon : public engine::Component {
    ENGINE_COMPONENT(PlayerIcon)

public:
    static constexpr float kTurnSeconds = 1.0f;

    // Set in the layout.
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> bg;
    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Color white = engine::Color::white();
    engine::Color blue{0.36f, 0.72f, 1.0f, 1.0f};
    engine::Color red{1.0f, 0.44f, 0.44f, 1.0f};
    engine::Color color3{0.49f, 0.85f, 0.34f, 1.0f};
    engine::Color color4{1.0f, 0.85f, 0.3f, 1.0f};
    // The click area; the badge's own object when unset.
    engine::Ref<ZinClickComponentOG> btn;

    std::any extObj;
    // Quarter turns.
    int rot = 0;
    engine::Ref<ZinTweenRot> tw;
    engine::Event<PlayerIcon*> OnButtonClick;

    // Nothing when the badge has no head picture.
    void SetSprite(std::shared_ptr<engine::Sprite> sp);
    void SetName(const std::string& n);
    void BeSetSelected(bool flag);
    // 0 blue, 1 red, 2 color3, -1 white, anything else color4.
    void SetGroup(int g);
    void SetRotation(int _rot, bool isTween);

    void Awake() override;
};
